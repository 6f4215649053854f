/*
 * Fills and steps through a row of unlocked themes: previous, current and next. Refresh rebuilds
 * the list and finds the saved theme in it, ThemeChange moves curIndex by one, and both end in
 * RefleshItems, which redraws the row and preview and stores the current theme. Refresh has to run
 * first, because until then the list is empty.
 */
#include "main_tank/theme_selector.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"

#include <algorithm>

namespace kelp {

void ThemeBG::SetTheme(THEME_TYPE themeNo) {
    logDebug("SetTheme{}", nameOf(themeNo));
    // Numbers beyond lastPlayerTheme have no preview, so the old scenery is cleared instead of
    // staying up.
    if (themeNo > lastPlayerTheme) {
        scenery.clear();
        return;
    }
    scenery.show(themeNo, Scenery::View::Preview);
    const bool isMonochrome = themeNo == THEME_TYPE::SP9;
    Image& base = scenery[SceneryPiece::Base];
    // Both values are written for each theme, so the offset and grey of SP9 don't carry over to
    // the next one.
    base.node().setY(isMonochrome ? -880.0f : 700.0f);
    base.setColor(isMonochrome ? Color::bytes(121, 121, 121) : Color::white());
}

void ThemeSelectItem::SetTheme(THEME_TYPE themeNo) {
    themeBG->setSprite(bigTankThemeSample(themeNo));
    ThemeText->setText(themeNo == THEME_TYPE::DEFAULT ? "Default"
                                                      : Pro::Instance().GetBigThemeName(static_cast<int>(themeNo)));
}

void TankThemeSelector::onWake() {
    bindClick(this, LeftButton, [this] { ThemeChange(true); });
    bindClick(this, RightButton, [this] { ThemeChange(false); });
}

void TankThemeSelector::Refresh() {
    // DEFAULT goes in unconditionally, so the list is never empty and index 0 is a valid fallback.
    // A saved theme that is no longer available is thereby replaced by DEFAULT in storage too,
    // when RefleshItems runs.
    themes = {THEME_TYPE::DEFAULT};
    for (int number = 1; number <= static_cast<int>(lastPlayerTheme); ++number)
        if (const auto theme = static_cast<THEME_TYPE>(number);
            StatusManager::Instance().GetBigTankThemesAvail(theme) == 1)
            themes.push_back(theme);
    const auto saved = std::ranges::find(themes, savedBigTankTheme());
    curIndex = saved == themes.end() ? 0 : static_cast<int>(saved - themes.begin());
    RefleshItems();
}

void TankThemeSelector::ThemeChange(bool toLeft) {
    const int next = curIndex + (toLeft ? -1 : 1);
    if (!isListed(next))
        return;
    curIndex = next;
    RefleshItems();
}

void TankThemeSelector::RefleshItems() {
    LeftButton->setShown(isListed(curIndex - 1));
    RightButton->setShown(isListed(curIndex + 1));
    // With curIndex 0 and two themes the three items get indices -1, 0 and 1, so the first is
    // hidden.
    int index = curIndex - 1;
    for (const Handle<ThemeSelectItem>& item : themeSelectItems) {
        item->node().setShown(isListed(index));
        if (isListed(index))
            item->SetTheme(themes[static_cast<std::size_t>(index)]);
        ++index;
    }
    const THEME_TYPE current = themes.at(static_cast<std::size_t>(curIndex));
    displayThemeBG->SetTheme(current);
    StatusManager::Instance().setBigTankTheme(static_cast<int>(current));
}

} // namespace kelp
