#pragma once

#include "ads/rewarded_video.h"
#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class SmoneyManager;
class Text;

// The collecting machine: for a video it gathers every heart coin on the floor and adds half as much again.
class CleanPop : public PopWindow {
public:
    static CleanPop& build(Node& parent, SmoneyManager& coins);

    // The offer.
    Handle<Node> DefItem;
    Handle<Node> ADButton;
    Handle<Text> SmoneyText1;

    // The machine at work: its body shakes, two puffs trail it and three sparkles follow.
    Handle<Node> AnimeItem;
    Handle<Node> AnimeBG;
    Handle<Node> Cleaner;
    Handle<Node> Cleaner_Hontai;
    Handle<Node> Cleaner_Obj1;
    Handle<Node> Cleaner_Obj2;
    Handle<Node> Coins;
    std::array<Handle<Node>, 4> Coin;
    Handle<Node> Kira1;
    Handle<Node> Kira2;
    Handle<Node> Kira3;

    // The result, whose lines appear one after another.
    Handle<Node> CompItem;
    Handle<Node> Item1;
    Handle<Node> Item2;
    Handle<Node> Item3;
    Handle<Text> SmoneyText2;
    Handle<Text> PlusSmoneyText;
    Handle<Node> CloseButton2;

    Handle<SmoneyManager> smoneyManager;

protected:
    void setUp() override;
    void onOpening() override;

private:
    void OnADButton();
    void RewordCallback();
    void SetGetAnimation();
    void SetCleanerAnime();
    void SetCompAnimation();

    RewardedVideo video;
    Sequence cleanerSeq;
};

// Makes a mark crouch and hop, again and again.
class TankCleaner : public Component {
public:
    Handle<Node> MoneyMark;

protected:
    void onFirstFrame() override;
};

} // namespace kelp
