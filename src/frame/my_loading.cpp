#include "frame/my_loading.h"

#include "engine/core/time.h"

namespace kelp {

void MyLoading::MyUpdate() {
    // A cycle that was left unfinished by the last fade is long over by now, so the next starts bare.
    if (!lastStartTime || gameSeconds() - *lastStartTime > 1.6)
        lastStartTime = gameSeconds();
    const double animeTime = gameSeconds() - *lastStartTime;
    Bubble1->setShown(animeTime > 0.4);
    Bubble2->setShown(animeTime > 0.8);
    Bubble3->setShown(animeTime > 1.2);
    // By hand and not by a tween, because a scene change kills every tween.
    Swimmer->setRotation(3.0f * static_cast<float>(std::sin(gameSeconds() * 4.0)));
}

} // namespace kelp
