#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/event.h"

#include <vector>

namespace kelp {

class TankTheme;
class Text;

// The page of the tank pop on which a tank's theme is chosen: a sliding row of previews of the unlocked themes.
class TankThemePop : public Component {
public:
    // Hidden, with a window of its own, 350 x 330 and centred on its node.
    static TankThemePop& build(Node& parent);

    // The player has decided or closed: the tank pop goes back to its main page.
    Event<> Finished;

    Handle<Node> ThemeItems;
    Handle<Text> ThemeNameText;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Node> DecideButton;
    Handle<Node> CloseButton;

    void InitThemeItems(int tankID);

protected:
    void onWake() override;

private:
    TankTheme& addPreview();
    void slideBy(int step);
    float rowX() const;
    int shownTheme() const { return availThemes.at(static_cast<std::size_t>(curDispIdx)); }
    void showName();
    void OnDecideButton();
    void OnCloseButton();

    int targetTankID = -1;
    std::vector<int> availThemes;
    int curDispIdx = 0;
    std::vector<Handle<TankTheme>> themeObjs;
};

} // namespace kelp
