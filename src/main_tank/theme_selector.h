#pragma once

#include "main_tank/scenery.h"

#include <vector>

namespace kelp {

class Text;

// The large preview of a main-tank theme.
class ThemeBG : public Component {
public:
    Scenery scenery;

    void SetTheme(THEME_TYPE themeNo);
};

// A theme's thumbnail and name.
class ThemeSelectItem : public Component {
public:
    Handle<Image> themeBG;
    Handle<Text> ThemeText;

    void SetTheme(THEME_TYPE themeNo);
};

// Steps through the unlocked themes of the main tank. Every step is stored at once; the window around it may undo that.
class TankThemeSelector : public Component {
public:
    static TankThemeSelector& build(Node& parent);

    // The previous, the current and the next theme.
    std::array<Handle<ThemeSelectItem>, 3> themeSelectItems;
    Handle<ThemeBG> displayThemeBG;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;

    void Refresh();
    // It does not wrap round.
    void ThemeChange(bool toLeft);
    void RefleshItems();

protected:
    void onWake() override;

private:
    bool isListed(int index) const { return index >= 0 && index < std::ssize(themes); }

    std::vector<THEME_TYPE> themes;
    int curIndex = 0;
};

} // namespace kelp
