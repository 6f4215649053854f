#pragma once

#include "frame/recycled_list.h"

#include <memory>

namespace kelp {

class MyInfiniteScroll;

// The scroll bar of a list, which owns it. Its ratio runs from 0 at the top to 1 at the end. The pointer's y is taken
// for the bar's local y, so the parent of bar and track must lie at the stage's mid-height, unscaled.
class DepthManager : public Object {
public:
    // The share of the scrollable length that one tap on a button moves.
    static constexpr float MOVE_PERCENT = 0.05f;

    DepthManager(MyInfiniteScroll& monitor, Node& depthBar, Node& track);

    void addUpDownBtn(Node& ue_btn, Node& shita_btn);
    void synchroDepth(float percent);
    void checkLimit();
    // Takes its click registrations back.
    void _remove();

    void _scrollUp(const MouseEvent& e);
    void _scrollDown(const MouseEvent& e);
    void _barMove(const MouseEvent& e);

private:
    MouseCallback callback(void (DepthManager::*handler)(const MouseEvent&));

    MyInfiniteScroll& myMonitor;
    Handle<Node> myBar;
    Handle<Node> depthEventArea;
    Handle<Node> myUEbtn;
    Handle<Node> mySHITAbtn;
    // The track's lower and upper edges, and its height.
    float MIN_Y;
    float MAX_Y;
    float DISTANCE;
    // The ratio that the bar last showed.
    float memento = 0.0f;
};

// A recycled list that can have a depth meter.
class MyInfiniteScroll : public RecycledList {
public:
    // The meter's track and bar. Without both there is no meter.
    Handle<Node> depthMeterEventArea;
    Handle<Node> depthMeterCurrentPosition;
    // Without both it has no buttons.
    Handle<Node> depthMeterUpButton;
    Handle<Node> depthMeterDownButton;
    // The scrollable length.
    float DISTANCE = 0.0f;

    void SetSize() override;

    // How far the list has scrolled, 0 to 1.
    float getNowPercent() const;
    void orderDepth(float percent);

    void toUseDepthMeter();
    void toEjectDepthMeter();

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    std::unique_ptr<DepthManager> depthManager;
};

// The content of a row that shows only a text.
struct MyCellData {
    explicit MyCellData(std::string inStr) : Message(std::move(inStr)) {}

    std::string Message;
};

} // namespace kelp
