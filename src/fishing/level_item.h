#pragma once

#include "engine/scene/node.h"

namespace kelp {

class GuageController;
class LevelUpPop;
class Text;

// The fishing level and the experience towards the next, shown once over the stage cards and once in play. The scene
// adds a catch's experience; this fills the bar and raises the level in the status, one pop at a time.
class FishingLevelItem : public Component {
public:
    // The last row of the experience table.
    static constexpr int highestLevel = 999;

    struct Display {
        Handle<Node> Item;
        Handle<Text> LevelText;
        Handle<Text> NextExpText;
        Handle<GuageController> GC;
    };

    static FishingLevelItem& build(Node& parent, Node& popLayer);

    Display StageSelectItem;
    Display PlayItem;
    Handle<Text> PI_NextText;
    Handle<Text> PI_Text1;
    // A plate behind the play display, for dark skies.
    Handle<Node> SubBase;
    Handle<LevelUpPop> levelUpPop;

    // A level has been gained since the scene last started the animation.
    bool isTotalLevelUp = false;

    void SetType(bool isPlayingIn);
    void SetIsBlack(bool isBlack);
    void RefreshTexts();
    // Turns surplus experience into levels, with no animation.
    static void ApplyExp();
    // Fills the bar from what it shows up to the status.
    void ApplyExpAnimation(bool isFirst);
    bool IsExpAnimationComp() const { return state == State::Complete; }

protected:
    void onStep() override;

private:
    enum class State { Idle, Filling, LevelReached, Celebrating, Complete };

    void readStatus();
    void fill();
    void levelUp();
    void showLevel() const;
    void showExp(float exp) const;

    State state = State::Idle;
    float animeExp = 0.0f;
    int curLevel = 1;
    int curExp = 0;
    int reqExp = 1;
};

// Empties a gauge every two seconds, for trying out its look.
class FishingLevelDisplay : public Component {
public:
    Handle<GuageController> LevelGuage;

protected:
    void onStep() override;

private:
    float pastTime = 0.0f;
};

} // namespace kelp
