/*
 * Plays tweens on a node and checks its values after a counted number of frames, at sixty frames a
 * second. The fixture supplies the node and a callback that counts its calls; sequences run on by
 * themselves, even when the returned object is dropped, and move only when a test steps. Most
 * frame counts stop in the middle of a tween or just before its end, so they have to change
 * together with the durations.
 */
#include "engine/tween/sequence.h"
#include "support/bare_engine.h"

namespace kelp {
namespace {

class TweenTest : public BareEngineTest {
protected:
    Node& node = root().addChild("node");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, AStepReadsItsStartWhenItBeginsAndRunsOnAHiddenNode) {
    node.hide();
    const Sequence sequence = Sequence(node)
                                  .append(moveX(node, 10, 0.4f))
                                  .call([&] { node.setX(20); })
                                  .append(moveX(node, 40, 1.0f).linear())
                                  .join(fade(node, 1, 0.5f).from(0))
                                  .onComplete(count);
    // No frame has run, yet from(0) already shows, although the fade itself begins only at 0.4 s.
    EXPECT_EQ(node.alpha(), 0);
    step(12);
    // Twelve frames are half of 0.4 s, and the default easing is by then three quarters of the
    // way. After 42 more the second move is halfway from 20 to 40; the 20 was set by the callback,
    // so its start was read late.
    EXPECT_NEAR(node.x(), 7.5f, 1e-4);
    step(42);
    EXPECT_NEAR(node.x(), 30, 1e-4);
    EXPECT_EQ(node.alpha(), 1);
    step(30);
    EXPECT_EQ(node.x(), 40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sequence.isPlaying());
}

TEST_F(TweenTest, TheLaterOfTwoOverlappingStepsWins) {
    // Later means the later start, not the later call: at 0.75 s both run, and the one begun at
    // 0.5 s holds x at -1.
    Sequence(node).at(0.5f, moveX(node, -1, 1.0f).from(-1)).at(0.0f, moveX(node, 100, 1.0f));
    step(45);
    EXPECT_EQ(node.x(), -1);
}

TEST_F(TweenTest, ALoopRestartsFromItsFirstValuesAndDelaysOnce) {
    Sequence loop = play(moveY(node, 60, 1.0f).linear().delay(0.5f)).loop(3).onPassComplete(count);
    // Half a second of delay, one full pass and a quarter of the second: y is 15 because the delay
    // is not repeated.
    step(30 + 60 + 15);
    EXPECT_NEAR(node.y(), 15, 1e-3);
    loop.pause();
    step(600);
    loop.resume();
    // The paused frames don't count. With the 15 already played, 104 more make 119 of the 120 that
    // the last two passes need.
    step(104);
    EXPECT_EQ(calls, 2);
    step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node.y(), 60);
}

TEST_F(TweenTest, TurnsAndJumps) {
    Node& other = root().addChild("other");
    node.setRotation(350);
    play(rotateTo(node, 10, 1.0f).linear());
    play(spinTo(other, 720, 1.0f).linear());
    play(jumpTo(node, {8, 0}, 50, 1, 1.0f));
    step(30);
    // From 350 to 10 goes the short way, over 360. spinTo counts whole turns, so its halfway point
    // is 360.
    EXPECT_NEAR(std::remainder(node.rotation(), 360.0f), 0, 1e-3);
    EXPECT_NEAR(other.rotation(), 360, 1e-3);
    EXPECT_NEAR((node.position() - Vec2{4, 50}).length(), 0, 1e-3);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceAndStartAnother) {
    Sequence sequence(node);
    const std::function<void()> killers[] = {[&] { sequence.kill(); }, [&] { killTweens(node); }, killAllTweens};
    for (const auto& kill : killers) {
        node.setX(0);
        sequence = Sequence(node)
                       .call([&] {
                           // The kill ends the sequence whose callback is running, and the next
                           // line replaces its handle. The remaining steps and onComplete of the
                           // old one must stay silent.
                           kill();
                           sequence = play(moveX(node, 5, 0.0f));
                       })
                       .call(count)
                       .onComplete(count);
        step(2);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(node.x(), 5);
    }
}

TEST_F(TweenTest, ADestroyedTargetIsSkippedAndADestroyedOwnerEndsItsSequence) {
    Node& target = root().addChild("target");
    Sequence(node).append(moveX(target, 1, 0.1f)).call(count).loopForever();
    Sequence(target).wait(0.05f).call(count);
    step();
    target.destroy();
    step(11);
    // Twelve frames are two passes of six, each counted although its target is gone. The sequence
    // owned by the target dies before its third frame and adds nothing.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace kelp
