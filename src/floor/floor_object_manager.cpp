#include "floor/floor_object_manager.h"

#include "data/status_manager.h"
#include "engine/core/log.h"
#include "frame/scroll.h"

namespace kelp {

void FloorObjectManager::SetMaxHeight(float movableHeightIn) {
    logDebug("SetMaxHeight{}", movableHeightIn);
    movableHeight = movableHeightIn;
    scroll->MAX_Y = StatusManager::Instance().getTutorialFlg() != 0 ? movableHeight : 0.0f;
    Entrance->setPosition({0.0f, 50.0f - movableHeight});
}

void FloorObjectManager::SetScrollAvail() {
    scroll->MAX_Y = movableHeight;
}

// Keeps the floor's offset within one period, however far the content has jumped.
void FloorObjectManager::onStep() {
    const float periods = std::ceil((MovableItems->y() + BG->y()) / backgroundPeriod) - 1.0f;
    BG->setY(BG->y() - periods * backgroundPeriod);
}

} // namespace kelp
