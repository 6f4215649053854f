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
}

} // namespace kelp
