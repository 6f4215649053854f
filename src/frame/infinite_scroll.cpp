/*
 * Keeps a list and its depth meter in step, in both directions. On a step the list passes its
 * ratio to synchroDepth(), which moves the bar; buttons and drags go the other way through
 * orderDepth(), which moves the list's content. The meter is made on the first frame if its track
 * and bar are set, and toEjectDepthMeter() takes its listeners back before destroying it.
 */
#include "frame/infinite_scroll.h"

#include "frame/click_manager.h"

#include <algorithm>

namespace kelp {

// The edges are read once, so a track that moves later is not followed. A track at y 20 with
// height 200 gives -80, 120 and a DISTANCE of 200. DISTANCE is computed from the other two, so it
// must stay declared after them.
DepthManager::DepthManager(MyInfiniteScroll& monitor, Node& depthBar, Node& track)
    : myMonitor(monitor), myBar(depthBar), depthEventArea(track), MIN_Y(track.y() - track.size().y * 0.5f),
      MAX_Y(track.y() + track.size().y * 0.5f), DISTANCE(MAX_Y - MIN_Y) {
    MyClickManager::Instance().addEventListenerMove(track, callback(&DepthManager::_barMove));
}

// The meter's nodes lie outside the list and may outlive it.
MouseCallback DepthManager::callback(void (DepthManager::*handler)(const MouseEvent&)) {
    return [self = Handle<DepthManager>(this), handler](const MouseEvent& e) {
        if (self)
            std::invoke(handler, *self, e);
    };
}

void DepthManager::addUpDownBtn(Node& ue_btn, Node& shita_btn) {
    myUEbtn = ue_btn;
    mySHITAbtn = shita_btn;
    MyClickManager::Instance().addEventListener(ue_btn, callback(&DepthManager::_scrollUp));
    MyClickManager::Instance().addEventListener(shita_btn, callback(&DepthManager::_scrollDown));
}

void DepthManager::synchroDepth(float percent) {
    // Stores the new ratio and compares it with the last in one step; an unchanged ratio leaves
    // the bar where it is.
    if (std::exchange(memento, percent) == percent)
        return;
    myBar->setY(MAX_Y - DISTANCE * percent);
    checkLimit();
}

void DepthManager::checkLimit() {
    myBar->setY(std::clamp(myBar->y(), MIN_Y, MAX_Y));
}

void DepthManager::_remove() {
    for (Handle<Node>* link : {&myUEbtn, &mySHITAbtn, &depthEventArea})
        MyClickManager::Instance().removeEventListener(std::exchange(*link, nullptr));
    myBar = nullptr;
}

void DepthManager::_scrollUp(const MouseEvent&) {
    myMonitor.orderDepth(clamp01(myMonitor.getNowPercent() - MOVE_PERCENT));
}

void DepthManager::_scrollDown(const MouseEvent&) {
    myMonitor.orderDepth(clamp01(myMonitor.getNowPercent() + MOVE_PERCENT));
}

void DepthManager::_barMove(const MouseEvent& e) {
    myBar->setY(e.y);
    checkLimit();
    // The reverse of synchroDepth(): with MAX_Y 120 and DISTANCE 200, a bar at 70 means 0.25. The
    // bar is limited first, so a drag past the track's end gives 0 or 1.
    myMonitor.orderDepth(clamp01((MAX_Y - myBar->y()) / DISTANCE));
}

void MyInfiniteScroll::onFirstFrame() {
    RecycledList::onFirstFrame();
    if (depthMeterEventArea && depthMeterCurrentPosition)
        toUseDepthMeter();
}

void MyInfiniteScroll::onStep() {
    RecycledList::onStep();
    if (depthManager)
        depthManager->synchroDepth(getNowPercent());
}

void MyInfiniteScroll::SetSize() {
    RecycledList::SetSize();
    if (targetObj->size().y < node().size().y)
        MAX_Y = MIN_Y + 1.0f;
    DISTANCE = MAX_Y - MIN_Y;
}

float MyInfiniteScroll::getNowPercent() const {
    return DISTANCE > 0.0f ? clamp01(-anchoredPosition() / DISTANCE) : 0.0f;
}

void MyInfiniteScroll::orderDepth(float percent) {
    targetObj->setY(MIN_Y + DISTANCE * percent);
}

void MyInfiniteScroll::toUseDepthMeter() {
    depthManager = std::make_unique<DepthManager>(*this, *depthMeterCurrentPosition, *depthMeterEventArea);
    if (depthMeterUpButton && depthMeterDownButton)
        depthManager->addUpDownBtn(*depthMeterUpButton, *depthMeterDownButton);
}

void MyInfiniteScroll::toEjectDepthMeter() {
    if (depthManager)
        depthManager->_remove();
    depthManager.reset();
}

} // namespace kelp
