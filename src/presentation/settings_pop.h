#pragma once

#include "engine/assets/sprite.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class Image;
class LinePop;
class SettingSharePop;
class Text;
class UnitTutorialPop;

// One page on how to play.
class HowToPop : public PopWindow {
public:
    static HowToPop& build(Node& parent);
};

// The sound switch, the choice of tune, and the way to the help pages. It stays open under the pops that it opens.
class SettingPop : public PopWindow {
public:
    static constexpr std::array bgmNames{"Light", "Calm", "Fun"};

    // Also adds the pops that only it opens, on top of it.
    static SettingPop& build(Node& parent, UnitTutorialPop& unitPop);

    Handle<Node> MuteButton;
    // Shown while the sound is off.
    Handle<Node> MuteCheck;
    Handle<Node> BGMLeftButton;
    Handle<Node> BGMRightButton;
    Handle<Text> BGMNameText;
    Handle<Image> BGMIMg;
    std::array<Sprite, bgmNames.size()> BGMSPs;

    Handle<Node> HowToButton;
    Handle<Node> UnitButton;
    Handle<Node> LineButton;
    Handle<Node> ReviewButton;
    Handle<Node> ShareButton;

    Handle<HowToPop> howToPop;
    Handle<UnitTutorialPop> unitPop;
    Handle<LinePop> linePop;
    Handle<SettingSharePop> sharePop;

protected:
    void setUp() override;
    void onOpening() override;

private:
    void OnMuteButton();
    void OnUnitButton();
    void changeTune(int steps);
    void SetBGMName();
};

} // namespace kelp
