#include "support/game_test.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace kelp {

GameTest::GameTest() : Driver(*parseLocalTime("2030-01-01T12:00:00")) {
    takeFailures();
}

void GameTest::TearDown() {
    quit();
    for (const std::string& failure : takeFailures())
        ADD_FAILURE() << failure;
}

void GameTest::launchScene(Template build) {
    launch([&](Engine& engine) {
        for (const char* pack : {"resources", "resources_sprite", "resources_zengamen"})
            assets().openPack(pack);
        engine.tree().addScene("Test", std::move(build));
        engine.tree().loadScene("Test");
    });
}

testing::AssertionResult GameTest::waitFor(const std::function<bool()>& condition, double atMostSeconds) {
    if (waitUntil([&] { return isRunning() && condition(); }, atMostSeconds))
        return testing::AssertionSuccess();
    if (!isRunning())
        return testing::AssertionFailure() << "the game is not running";
    return testing::AssertionFailure() << "the scene " << scene() << " shows " << testing::PrintToString(texts());
}

testing::AssertionResult GameTest::waitForScene(std::string_view name, double atMostSeconds) {
    return waitFor([&] { return scene() == name; }, atMostSeconds);
}

testing::AssertionResult GameTest::waitForText(std::string_view text, double atMostSeconds) {
    return waitFor([&] { return shows(text); }, atMostSeconds);
}

void GameTest::tapWhenReady(std::string_view name, double atMostSeconds) {
    std::ignore = waitUntil([&] { return canTap(name); }, atMostSeconds);
    tapOn(name);
}

} // namespace kelp
