/*
 * Leads the player from a rating to the thanks, and only a good rating passes through the request.
 * Closing the window sets the review flag whatever the answer was.
 */
#include "presentation/review_pop.h"

#include "data/status_manager.h"
#include "frame/launchers.h"

namespace kelp {

void ReviewPop::setUp() {
    bindClick(this, Pop1_GoodButton, [this] { SetUI(Pop2); });
    for (const Handle<Node>& button : {Pop1_NormalButton, Pop1_BadButton, Pop2_CloseButton})
        bindClick(this, button, [this] { SetUI(Pop3); });
    bindClick(this, Pop2_OKButton, [this] {
        MyUtil::_review();
        SetUI(Pop3);
    });
    bindButton(Pop3_CloseButton, &PopWindow::CloseWindow);
}

void ReviewPop::SetUI(const Handle<Node>& panel) {
    // Panels are matched by node identity, so showing one hides the other two.
    for (const Handle<Node>& each : {Pop1, Pop2, Pop3})
        each->setShown(each.get() == panel.get());
}

void ReviewPop::onClosing() {
    StatusManager::Instance().SetReviewFlg(1);
}

} // namespace kelp
