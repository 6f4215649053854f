/*
 * Switches a pop between two variants, and sets a status flag to 2 when the tutorial one closes.
 */
#include "presentation/unit_tutorial_pop.h"

#include "data/status_manager.h"

namespace kelp {

void UnitTutorialPop::SetType(bool isTutorial) {
    CommonItem->setY(isTutorial ? 0.0f : -11.0f);
    TutorialItem->setShown(isTutorial);
    ManualItem->setShown(!isTutorial);
}

void UnitTutorialPop::onClosing() {
    if (TutorialItem->isShown())
        StatusManager::Instance().SetUnitTutFlg(2);
}

} // namespace kelp
