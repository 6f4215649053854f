/*
 * Lets the player slide through previews of the unlocked themes and pick one for a tank.
 * InitThemeItems() prepares the row for each opening, and curDispIdx then says which theme is
 * chosen. The arrows change that index and slide the row after it. Deciding stores the theme and
 * redraws the tank if it differs, and both ways out raise Finished.
 */
#include "floor/tank_theme_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "floor/tank_container.h"
#include "floor/tank_decorations.h"
#include "frame/click_bindings.h"
#include "frame/sound_manager.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float previewPitch = 150.0f;

} // namespace

void TankThemePop::onWake() {
    bindClick(this, LeftButton, [this] { slideBy(-1); });
    bindClick(this, RightButton, [this] { slideBy(1); });
    bindClick(this, DecideButton, &TankThemePop::OnDecideButton);
    bindClick(this, CloseButton, &TankThemePop::OnCloseButton);
}

void TankThemePop::InitThemeItems(int tankID) {
    const StatusManager& sm = StatusManager::Instance();
    targetTankID = tankID;
    availThemes.clear();
    for (int theme = 0; theme <= static_cast<int>(TANK_THEME::SP14); ++theme)
        if (sm.GetTankThemesAvail(static_cast<TANK_THEME>(theme)) == 1)
            availThemes.push_back(theme);

    const auto current = std::ranges::find(availThemes, sm.GetTankTheme(tankID));
    // If the tank's theme is not in the list, find() gives the end and the last entry is used:
    // with 0, 11 and 13 unlocked and 12 set, index 3 becomes 2. At least one theme must be
    // unlocked, or the index is -1 and shownTheme() throws.
    curDispIdx = static_cast<int>(std::min(current - availThemes.begin(), std::ssize(availThemes) - 1));

    for (std::size_t i = 0; i < availThemes.size(); ++i) {
        // Previews of earlier openings are reused; one is added only when the list outgrows them.
        if (i == themeObjs.size())
            themeObjs.emplace_back(addPreview());
        themeObjs[i]->node().setX(previewPitch * static_cast<float>(i));
        themeObjs[i]->SetTheme(availThemes[i]);
    }
    // A slide from the last opening may still be running.
    killTweens(ThemeItems);
    ThemeItems->setX(rowX());
    showName();
    LeftButton->setShown(availThemes.size() != 1);
    RightButton->setShown(availThemes.size() != 1);
}

float TankThemePop::rowX() const {
    // Moves the row against the preview's own offset: preview 2 stands at 300, so the row goes to
    // -300.
    return -previewPitch * static_cast<float>(curDispIdx);
}

void TankThemePop::showName() {
    ThemeNameText->setText(Pro::Instance().GetThemeName(shownTheme()));
}

void TankThemePop::slideBy(int step) {
    if (curDispIdx + step < 0 || curDispIdx + step >= std::ssize(availThemes))
        return;
    // The index changes at once and the row follows. Quick clicks therefore add up, and deciding
    // during a slide takes the theme the row is heading for, even though the name changes only at
    // the end.
    curDispIdx += step;
    killTweens(ThemeItems);
    play(moveX(ThemeItems, rowX(), 0.5f)).onComplete([this] { showName(); });
}

void TankThemePop::OnDecideButton() {
    StatusManager& sm = StatusManager::Instance();
    if (shownTheme() != sm.GetTankTheme(targetTankID)) {
        // ResetTheme() is given only the tank's number, so the new theme has to be stored first.
        sm.SetTankTheme(targetTankID, shownTheme());
        if (const Node* floor = engine().tree().findNode("TankArea"))
            floor->get<TankContainer>().ResetTheme(targetTankID);
    }
    playSE("OKSE");
    Finished.raise();
}

void TankThemePop::OnCloseButton() {
    playSE("NGSE");
    Finished.raise();
}

} // namespace kelp
