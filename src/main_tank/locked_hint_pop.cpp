/*
 * Fills in the count, sends the button's click to the fishing grounds, and switches the window
 * between its tank and capsule looks.
 */
#include "main_tank/locked_hint_pop.h"

#include "engine/common.h"
#include "floor/stage1.h"

namespace kelp {

void BTUnrelPop::setUp() {
    closeSound = "OKSE";
    CntText->setText("1");
    bindClick(this, FishingButton, [this] { stage1Obj->ToFishing(); });
}

void BTUnrelPop::SetType(bool isTank) {
    TankImage->setShown(isTank);
    GachaImage->setShown(!isTank);
    Fukidashi->setX(isTank ? -132.45f : -114.96f);
}

} // namespace kelp
