#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/event.h"
#include "engine/tween/sequence.h"

#include <deque>
#include <vector>

namespace kelp {

class Text;
class stage1;

// A heart coin on the floor. A tap collects it, and so does a finger that passes over it.
class SMoney : public Component {
public:
    // From a place on the floor to the centre of a coin that lies there.
    static constexpr Vec2 lift{0.0f, 20.0f};
    // What a finger can touch.
    static constexpr Vec2 size{56.0f, 56.0f};

    // Hidden.
    static SMoney& build(Node& parent);

    // Its worth, shown as it rises.
    Handle<Text> SmoneyText;
    Handle<Node> Shadow;
    std::size_t index = 0;

    Event<> Touched;
    // It has risen and is hidden again.
    Event<std::size_t> Ended;

    // `pos` is on the stage.
    void Show(int smoney, Vec2 pos);

protected:
    void onWake() override;
    // A coin that is put away while it rises must not report its end later.
    void onDisable() override { sequence.kill(); }

private:
    void OnTouch();
    void SetTouched();

    int smoneyGet = 0;
    bool isTouched = false;
    Sequence sequence;
};

// The pool of the floor's heart coins. The status remembers only how many lie there; they are dropped anew, with those
// earned meanwhile, each time that the floor is built.
class SmoneyManager : public Component {
public:
    Handle<stage1> st1Obj;
    Handle<Node> MovableArea;

    // Drops the coins that are due on some of these spots, until half of them are taken.
    void SetHouchiSmoney(std::vector<Vec2> posListIn);
    // With `isHouchiApply` the caller has counted the coin already.
    void AddSmoney(int value, Vec2 pos, bool isHouchiApply);
    // These hide every coin and leave the status's count alone.
    void ResetMoneys();
    void Clean() { ResetMoneys(); }
    // Flies the coins to the centre of the screen.
    void SetCollectAnimation();
    // Whether the HUD would hide a coin that lay there, on the stage, or take its tap. Only what lies on the screen
    // counts: a bar that reaches past an edge still lets the floor scroll a coin out from under it.
    bool isHiddenAt(Vec2 pos) const;

protected:
    void onDestroy() override;

private:
    void makeFreeCoin();
    void ReleaseSmoney(std::size_t index) { freeList.push_back(smoneyList.at(index)); }
    void SmoneyTouched();

    std::vector<Handle<SMoney>> smoneyList;
    std::deque<Handle<SMoney>> freeList;
    Sequence collectSeq;
};

} // namespace kelp
