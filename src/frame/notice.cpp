#include "frame/notice.h"

#include "engine/common.h"

#include <algorithm>

namespace kelp {

void Notice::onWake() {
    buildLayout();
    Panel->hide();
}

void Notice::show(std::string headline, std::string detail) {
    Headline->setText(std::move(headline));
    Detail->setText(std::move(detail));
    stopTasks();
    start(showForAWhile());
}

// A task and not a sequence, because a scene change kills every tween.
Task Notice::showForAWhile() {
    constexpr float duration = 5.0f;
    constexpr float fadeDuration = 0.25f;
    Panel->show();
    for (float time = 0.0f; time < duration; time += frameSeconds) {
        Panel->setAlpha(std::min(time, duration - time) / fadeDuration);
        co_await nextFrame();
    }
    Panel->hide();
}

} // namespace kelp
