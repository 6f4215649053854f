/*
 * Carries out the waits and checks that GameTest adds to Driver. Failures logged by components are
 * gathered between the constructor and TearDown() and become failures of the test. The waiting
 * functions share waitFor(), which runs the game until a condition holds and otherwise describes
 * the screen.
 */
#include "support/game_test.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "frame/scroll.h"

namespace kelp {

GameTest::GameTest() : Driver(*parseLocalTime("2030-01-01T12:00:00")) {
    // Drops failures left from before, so that TearDown() reports this test's own.
    takeFailures();
}

void GameTest::TearDown() {
    // Quits first, so that failures logged while the game shuts down are reported too.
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
    // isRunning() is asked first, so the condition is never tried on a game that has quit.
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
    // The result can be ignored because tapOn() throws if the node still cannot be tapped.
    std::ignore = waitUntil([&] { return canTap(name); }, atMostSeconds);
    tapOn(name);
}

std::vector<std::string> GameTest::piecesThatKeepTheWheel() {
    const Node& root = host().engine().tree().root();
    const std::vector<Scroll*> scrolls = root.findAllBelow<Scroll>();
    // Climbs from the piece towards the root, so the nearest active view wins when views are
    // nested. A view is matched by its own node or by its content.
    const auto viewOf = [&](const Node& piece) -> Scroll* {
        for (const Node* holder = &piece; holder; holder = holder->parent())
            for (Scroll* scroll : scrolls)
                if (scroll->isActive() && (&scroll->node() == holder || scroll->targetObj.get() == holder))
                    return scroll;
        return nullptr;
    };

    std::vector<std::string> kept;
    for (const screen::Target& target : targets()) {
        const Node* piece = root.find(target.path);
        // A piece that is itself a Scroll is passed over.
        Scroll* view = piece && !piece->findComponent<Scroll>() ? viewOf(*piece) : nullptr;
        if (!view || !canTap(target.path))
            continue;
        Node& content = *view->targetObj;
        // Needed to choose the direction, to judge the move and to undo it. With MIN_Y 0, MAX_Y
        // 300 and 40 here, 40 is less than 260, so the wheel turns by -1.
        const float before = content.y();
        // Towards the farther end, so that there is room to move.
        wheel(pointOf(target.path), before - view->MIN_Y < view->MAX_Y - before ? -1.0f : 1.0f);
        step(3);
        if (content.y() == before)
            kept.push_back(target.path);
        // Leaves time for movement to run out before the content is put back, so that the next
        // piece starts from the same place.
        wait(1.5);
        content.setY(before);
        step();
    }
    return kept;
}

} // namespace kelp
