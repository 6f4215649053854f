#pragma once

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"

#include <gtest/gtest.h>

namespace kelp {

// An engine with an empty tree: no game, no assets and no window.
class BareEngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(takeFailures(), std::vector<std::string>()); }

    Node& root() { return bareEngine.tree().root(); }
    void step(int frames = 1) {
        while (frames-- > 0)
            bareEngine.step();
    }

    Engine bareEngine;
};

} // namespace kelp
