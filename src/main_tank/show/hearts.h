#pragma once

#include "main_tank/show/heart.h"

#include <span>

namespace kelp {

// Launches the hearts of each act and keeps the score. Every pattern has one rainbow heart.
class ShowBubbleController : public Component {
public:
    static constexpr int normalPoint = 100;
    static constexpr int spPoint = 2500;

    // The way of one heart in each of a pattern's two waves. Times count from the start of the wave.
    struct Lane {
        Vec2 from;
        Vec2 to;
        float startTime;
        float endTime;
        float scale;
    };

    // With the new total.
    Event<int> PointAdded;

    // Patterns 0 and 1 cross from the right and from the left, 2 falls and 3 is a fountain.
    void StartAnimation(int type);

    int ShowPoint() const { return point; }
    int NormalBubbleNum() const { return normalNum; }
    int SpBubbleNum() const { return spNum; }
    void ResetPoints() { point = normalNum = spNum = 0; }

private:
    static constexpr int BUBBLE_MAX_NUM = 30;

    void launchWaves(std::span<const Lane> lanes, float waveOffset, float side, bool shrinks);
    void launchFountain();
    ShowBubble& launch(bool isRainbow, Vec2 from, Vec2 to, float delay, float duration);

    void AddNewBubble();
    ShowBubble& GetBubble();
    void ReleaseBubble(ShowBubble& heart) { freeList.emplace_back(heart); }
    void AddPoint(ShowBubble::Kind bubbleType);

    std::vector<Handle<ShowBubble>> freeList;
    int point = 0;
    int normalNum = 0;
    int spNum = 0;
};

} // namespace kelp
