#pragma once

#include "ui/pop_window.h"

#include <array>
#include <vector>

namespace kelp {

class AcceSelectPop;
class AcceSelector;
class BigTankManager;
class BigTankSubSelectPop;
class CurtainAnime;
class Image;
class SubCharaMini;
class TankThemeSelector;
class Text;

// Where the player dresses the main tank. Every choice goes into the status at once, and the cross undoes only the
// theme. The favourites and companions are only stored: who swims is still drawn at random.
class BTChangePop : public PopWindow {
public:
    // Steps through the owned main-tank animals.
    struct Picker {
        Handle<Image> picture;
        Handle<Text> name;
        Handle<Node> leftButton;
        Handle<Node> rightButton;
        // Its place in the list, whatever animal was chosen in an earlier scene.
        int position = 0;
    };

    static BTChangePop& build(Node& parent, BigTankManager& tank);

    Handle<Node> DecideButton;
    Handle<TankThemeSelector> themeSelector;
    std::array<Handle<AcceSelector>, 3> acceSelectors;
    Handle<AcceSelectPop> acceSelectPop;
    // The main animal and the sub animal.
    std::array<Picker, 2> pickers;
    Handle<SubCharaMini> SubCharaMini1;
    Handle<SubCharaMini> SubCharaMini2;
    Handle<BigTankSubSelectPop> subMiniSelPop;

    Handle<BigTankManager> bigTankManager;
    Handle<CurtainAnime> curtainAnime;
    // The management window, which redraws the tank itself when this one was opened over it.
    Handle<Node> ugMng;
    Handle<PopWindow> accePop;

    void OnCloseButton() override;
    // 1 if the accessory chooser was left for the accessory book.
    void OnCloseAcceSel(int toAcce);
    void ShowSubMiniSelectPop(int idx);
    void RefleshSubCharaMini();

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;

private:
    // All that shows in the tank.
    struct Dress {
        static Dress current();
        bool operator==(const Dress&) const = default;

        int theme = 0;
        std::array<int, 3> accessories{};
    };

    void OnDecideButton();
    void stepPicker(int index, int step);
    void showPicked(int index);

    std::vector<int> availCharaTypes;
    Dress dressAtOpening;
};

} // namespace kelp
