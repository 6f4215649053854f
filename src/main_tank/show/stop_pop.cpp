/*
 * Both buttons end in answer(), which passes the choice to the management window before closing
 * this one.
 */
#include "main_tank/show/stop_pop.h"

#include "management/management_window.h"

namespace kelp {

void ShowStopPop::setUp() {
    bindButton(YesButton, [this] { answer(true); });
    bindButton(NoButton, [this] { answer(false); });
}

void ShowStopPop::answer(bool isYes) {
    ugMng->ShowStopResultApply(isYes);
    CloseWindow();
}

} // namespace kelp
