/*
 * Feeds StepPacer spans of time in seconds and counts the steps it answers, sixty to the second.
 */
#include "platform/step_pacer.h"

#include <gtest/gtest.h>

namespace kelp {
namespace {

TEST(StepPacer, KeepsRealTimeAtAnyPictureRate) {
    for (const int rate : {1, 3, 25, 59, 60, 144}) {
        StepPacer pacer;
        int steps = pacer.stepsFor(2); // a stall, which is made up for
        for (int picture = 0; picture < rate * 100; ++picture)
            steps += pacer.stepsFor(1.0 / rate);
        // The stall's 2 seconds and rate * 100 pictures of 1 / rate seconds make 102 seconds, or
        // 6120 steps.
        EXPECT_NEAR(steps, 102 * 60, 1) << rate << " pictures a second";
    }
}

TEST(StepPacer, AnUnevenSixtyHertzScreenGetsOneStepAPicture) {
    for (int phase = 0; phase < 20; ++phase) {
        StepPacer pacer;
        pacer.stepsFor(phase / 20.0 / 60);
        for (int picture = 0; picture < 20; ++picture) {
            const int steps = pacer.stepsFor(1.0 / 60 + (picture % 2 ? 0.002 : -0.002));
            // Pictures alternate between about 14.7 and 18.7 ms; the first two may still settle.
            ASSERT_TRUE(steps == 1 || picture < 2) << "phase " << phase << ", picture " << picture;
        }
    }
}

} // namespace
} // namespace kelp
