#pragma once

#include "engine/scene/node.h"

#include <array>

namespace kelp {

// How a held button repeats.
struct HoldRhythm {
    // When the end of a press takes one more step, provided that the press or its last step was a moment ago.
    enum class ClosingStep { Never, OnRelease, OnReleaseOrLeaving };

    // Seconds before the first four steps, and before each later one.
    std::array<float, 5> pushIntervals;
    ClosingStep closingStep = ClosingStep::Never;
};

// Tells a tap on something in a scrolling list from a drag of the list, by how far the list has carried it.
class ListPress {
public:
    void begin(const Node& node) { startY = node.worldPosition().y; }
    bool isDragged(const Node& node) const { return std::abs(node.worldPosition().y - startY) >= 50.0f; }

private:
    float startY = 0.0f;
};

// Makes its node a button that repeats while it is held. Inside a scrolling list it lets the list be dragged by it, and
// a drag ends the hold. So does hiding it.
class HoldButton : public Component {
public:
    // Answers false if it cannot be done yet; the hold then tries again on every frame.
    using Step = std::function<bool()>;

    HoldButton(const HoldRhythm& holdRhythm, Step holdStep) : rhythm(holdRhythm), step(std::move(holdStep)) {}

    // From the fifth step of a hold on.
    bool isAtFullSpeed() const { return curPIIdx + 1 == rhythm.pushIntervals.size(); }

protected:
    void onWake() override;
    void onStep() override;
    void onDisable() override;

private:
    void press();
    void endHold(bool takesClosingStep);
    bool isDragged() const { return isInList && listPress.isDragged(node()); }

    HoldRhythm rhythm;
    Step step;
    ListPress listPress;
    bool isInList = false;
    bool isHeld = false;
    // A finger that has left the button is reported again on every frame, but a press closes only once.
    bool isPressOpen = false;
    // Seconds gathered since the last step.
    float pushTime = 0.0f;
    std::size_t curPIIdx = 0;
};

} // namespace kelp
