#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/folders.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

// The baker sees one atlas at a time, so only this notices a name that two of them use.
TEST(Art, PacksOpenTogetherWithNoNameUsedTwice) {
    const Engine game({.assetFolder = assetFolder()});
    for (const char* pack : {"resources", "resources_sprite", "resources_zengamen"})
        assets().openPack(pack);
    EXPECT_THAT(takeFailures(), testing::IsEmpty());
}

} // namespace
} // namespace kelp
