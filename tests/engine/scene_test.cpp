/*
 * Plays the engine's scene tree frame by frame and checks what nodes, components, tasks, events
 * and touches did, mostly by comparing a written log. A test builds nodes under root(), gives the
 * fixture's log to Probe components or lambdas, passes frames with step(n) and compares the
 * entries in order. Many expectations turn on what happens at once and what waits for a step, so
 * moving a step() changes what a test proves. EngineEnd stands apart, because it makes and
 * destroys engines of its own.
 */
#include "engine/common.h"
#include "engine/core/error.h"
#include "engine/input/box_trigger.h"
#include "engine/input/input.h"
#include "engine/render/masks.h"
#include "engine/scene/scene_tree.h"
#include "engine/tasks/observable.h"
#include "support/bare_engine.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using namespace testing;

using Log = std::vector<std::string>;

// Writes down its hooks, and runs `during[hook]` inside each.
struct Probe : Component {
    Probe(Log& to, std::string prefix = "") : log(to), name(std::move(prefix)) {}

    // `during` is keyed by the bare hook: a probe with the prefix "a " logs "a wake" but looks up
    // "wake". Looking up a missing hook inserts an empty function, which counts as false.
    void note(const std::string& hook) {
        log.push_back(name + hook);
        if (during[hook])
            during[hook]();
    }
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onStep() override { note("step"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(BoxTrigger& other) override { note("touch " + other.node().name()); }

    Log& log;
    std::string name;
    std::map<std::string, std::function<void()>> during;
};

// The log comes first so that it outlives the engine's last hooks.
struct WithLog {
    Log log;
    Log takeLog() { return std::exchange(log, {}); }
};

class SceneTest : public WithLog, public BareEngineTest {
protected:
    // Joins the names in the order of the hits, topmost first, so one-letter node names keep the
    // result readable: "ab" means that a lies over b.
    static std::string hitsAt(Vec2 point) {
        std::string names;
        for (const auto& hit : raycast(point))
            names += hit->name();
        return names;
    }
    static Node& area(Node& parent, std::string name) {
        return parent.addChild(std::move(name), {}, {100, 100}).add<HitArea>().node();
    }
};

TEST_F(SceneTest, HooksWaitUntilTheNodeIsVisibleAndDestructionUntilTheFrameEnds) {
    Node& parent = root().addChild("parent");
    parent.hide();
    const Handle<Probe> probe = parent.addChild("child").add<Probe>(log);
    step();
    EXPECT_THAT(log, IsEmpty());

    parent.show();
    step();
    // No step lies between hiding and showing, yet both are logged: disable and enable come at
    // once, while wake and first are not repeated.
    parent.hide();
    parent.show();
    EXPECT_THAT(takeLog(), ElementsAre("wake", "enable", "first", "step", "disable", "enable"));

    // The probe destroys its own parent in mid-step. The handle still holds inside the hook
    // because destruction waits for the end of the frame, and the second of the two steps below
    // adds nothing to the log.
    probe->during["step"] = [&] {
        parent.destroy();
        EXPECT_TRUE(probe);
    };
    step(2);
    EXPECT_THAT(log, ElementsAre("step", "disable", "destroy"));
    EXPECT_THROW(probe->node(), std::logic_error);
}

TEST_F(SceneTest, ATemplateIsWholeBeforeItWakesAndMayHideItselfWhileWaking) {
    root().instantiate("thing", [&](Node& thing) {
        // The probe on the parent wakes first and hides b, so b's probe logs nothing. Finding b
        // from this hook works only because the whole template is built before any hook runs.
        thing.add<Probe>(log, "a ").during["wake"] = [&thing] { thing.at("b").hide(); };
        thing.addChild("b").add<Probe>(log, "b ");
        log.push_back("built");
    });
    EXPECT_THAT(log, ElementsAre("built", "a wake", "a enable"));
}

TEST_F(SceneTest, AHeldSceneWaitsThenReplacesAllButKeptNodes) {
    const Handle<Node> old = root().addChild("old");
    // A child of a node that is about to go: it has to outlive its own parent.
    const Handle<Node> kept = old->addChild("kept");
    kept->keepAcrossScenes();
    sceneTree().addScene("next", [&](Node& scene) {
        scene.addChild("first").add<Probe>(log).during["wake"] = [] { EXPECT_TRUE(sceneTree().findNode("last/leaf")); };
        scene.addChild("last").addChild("leaf");
    });
    EXPECT_THROW(sceneTree().loadScene("nowhere"), std::invalid_argument);

    // Passing false holds the load back: progress stays at 0.9 and the old nodes live on until
    // allowActivation is set, after which one step makes the swap.
    const auto load = sceneTree().loadScene("next", false);
    step(3);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    step();
    EXPECT_EQ(sceneTree().activeScene(), "next");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_THAT(log, Contains("wake"));
}

TEST_F(SceneTest, AFailingHookIsReportedAndOnlyAFatalErrorOrWantOfMemoryStopsTheGame) {
    const LogCapture quiet;
    Probe& probe = root().addChild("a").addChild("b").add<Probe>(log);
    root().addChild("c").add<Probe>(log, "c ");
    // An ordinary exception costs only the hook that threw it: it is recorded under the node's
    // path, and c still steps in the same frame.
    probe.during["step"] = [] { throw std::runtime_error("oops"); };
    step();
    EXPECT_THAT(takeFailures(), ElementsAre("a/b: oops"));
    EXPECT_THAT(log, Contains("c step"));

    probe.during["step"] = [] { throw FatalError("No save."); };
    EXPECT_THROW(step(), FatalError);
    probe.during["step"] = [] { throw std::bad_alloc(); };
    EXPECT_THROW(step(), std::bad_alloc);
}

// Memory runs short as the game ends. Ending it on purpose tells of the failure; its destructor cannot, and still
// frees everything.
TEST(EngineEnd, AFailingLastHookLeavesTheDestructorQuietly) {
    Log log;
    const auto failOnDestroy = [&](Engine& game) {
        game.tree().root().addChild("a").add<Probe>(log).during["destroy"] = [] { throw std::bad_alloc(); };
    };
    {
        Engine game;
        failOnDestroy(game);
        EXPECT_THROW(game.destroyNodes(), std::bad_alloc);
    }
    // Runs in a child process, since an exception escaping the destructor would end the program.
    // Code 0 is reached only if the first engine goes quietly and a second can be made after it;
    // _Exit then skips all further cleanup.
    EXPECT_EXIT(
        {
            {
                Engine game;
                failOnDestroy(game);
            }
            const Engine next;
            std::_Exit(0);
        },
        ExitedWithCode(0), "");
}

// The parent turns, mirrors and doubles, yet the node's place in the world stays: its local point
// (3, 1) still lands on (5 + 3, 7 + 1) = (8, 8). The last line would hang the parent under its own
// child, and that cycle is refused.
TEST_F(SceneTest, ReparentingKeepsThePlaceUnderAMirroredAndTurnedParent) {
    Node& parent = root().addChild("parent", {10, 20});
    parent.setScale({-2, 2});
    parent.setRotation(90);
    Node& node = root().addChild("node", {5, 7});
    node.setParentKeepingPlace(parent);
    EXPECT_NEAR((node.toWorld({3, 1}) - Vec2{8, 8}).length(), 0, 1e-4);
    EXPECT_THROW(parent.setParent(node), std::logic_error);
}

Task countDown(Log& log) {
    log.push_back("begun");
    co_await seconds(0.5f);
    log.push_back("waited");
}

// `then` is taken by value so that the coroutine keeps its own copy across the waits, while the
// log is only referred to and has to outlive the task. "survived" is reached only if the task
// outlasts what `then` does.
Task countDownThen(Log& log, std::function<void()> then) {
    co_await countDown(log);
    then();
    co_await nextFrame();
    log.push_back("survived");
}

TEST_F(SceneTest, ATaskEndsWithItsOwnerEvenFromInside) {
    // The third ending leaves the node visible again by the next frame, so a task that merely
    // checked visibility on resuming would live on.
    const std::function<void(Node&)> endings[] = {&Node::hide, &Node::destroy, [](Node& node) {
                                                      node.hide();
                                                      node.show();
                                                  }};
    for (const auto& end : endings) {
        Node& node = root().addChild("owner");
        node.add<Component>().start(countDownThen(log, [&] { end(node); }));
        // At sixty frames a second, 29 frames are about 0.483 s, just short of the half second.
        // Five more pass it and leave frames over in which "survived" would show.
        step(29);
        EXPECT_THAT(log, ElementsAre("begun"));
        step(5);
        EXPECT_THAT(takeLog(), ElementsAre("begun", "waited"));
    }
}

TEST_F(SceneTest, AnEventSurvivesWhatItsListenersDo) {
    auto event = std::make_unique<Event<int>>();
    auto gone = std::make_unique<Object>();
    const Object first;
    const Object dropped;
    // Raising 0 logs "first", destroys the second listener's owner, unsubscribes the third and
    // raises 1 from inside. That inner round logs "first" again and destroys the event while both
    // rounds are still running. Neither later listener may be called, though both were subscribed
    // when the outer round began.
    event->subscribe(first, [&](int depth) {
        log.push_back("first");
        gone.reset();
        event->unsubscribe(&dropped);
        if (depth == 0)
            event->raise(1);
        else
            event.reset();
    });
    event->subscribe(*gone, [&](int) { log.push_back("gone"); });
    event->subscribe(dropped, [&](int) { log.push_back("dropped"); });
    event->raise(0);
    EXPECT_THAT(log, ElementsAre("first", "first"));
}

TEST_F(SceneTest, ObservablesReportAtOnceLateOrOnceAFrame) {
    Observable<int> value(1);
    ObservableList<int> list;
    Node& owner = root().addChild("owner");
    // Subscribing reports the current value, so "now 1" comes from here and the equal set(1) below
    // adds nothing. The delayed report follows after 0.1 s, or six frames, and the two list
    // changes share one "list".
    value.subscribe(owner, [&](int now) { log.push_back(fmt::format("now {}", now)); });
    value.subscribeDelayed(owner, 0.1f, [&](int then) { log.push_back(fmt::format("late {}", then)); });
    list.subscribeThrottled(owner, [&] { log.push_back("list"); });
    value.set(1);
    list.add(1);
    list.set(0, 2);
    step(6);
    EXPECT_THAT(takeLog(), ElementsAre("now 1", "list", "late 1"));

    // The direct observer hears 2 at once. Its delayed twin is still waiting when the owner goes,
    // so "late 2" does not come, and 3 finds nobody listening.
    value.set(2);
    owner.destroy();
    step(10);
    value.set(3);
    EXPECT_THAT(log, ElementsAre("now 2"));
}

TEST_F(SceneTest, EveryObserverEndsOnTheValueThatAnotherCorrected) {
    Observable<int> value;
    int seen = 0;
    // Setting 99 makes this observer set 10 from inside the round, and the next observer must not
    // be left with the outdated 99. The inner call sets 10 on 10, which reports nothing and so
    // ends the recursion.
    value.subscribe(root(), [&](int now) { value.set(std::min(now, 10)); });
    value.subscribe(root(), [&](int now) { seen = now; });
    value.set(99);
    EXPECT_EQ(seen, 10);
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothingBehind) {
    EXPECT_THROW(root().instantiate("half", [](Node& half) { half.at("missing"); }), std::logic_error);
    step(1);
    EXPECT_EQ(root().childCount(), 0);
}

TEST_F(SceneTest, ADestroyedComponentDoesNotWakeAgain) {
    struct Counter : Component {
        explicit Counter(int& count) : wakes(count) {}
        void onWake() override { ++wakes; }
        // Showing the node from its last hook is the provocation: it must not start the
        // component's life over.
        void onDestroy() override { node().show(); }
        int& wakes;
    };
    int wakes = 0;
    root().addChild("dying").add<Counter>(wakes).node().destroy();
    step(1);
    EXPECT_EQ(wakes, 1);
}

TEST_F(SceneTest, HitsFollowSortingGroupsClipsAndHoles) {
    area(root(), "a").setSortingOrder(1);
    Node& group = area(root(), "g");
    group.makeSortingGroup();
    // Layer 99 lifts x only within its group: it comes before y and g, but stays behind a and b.
    // The invisible y is still hit.
    area(group, "x").setSorting(SortingLayer{99});
    area(group, "y").setAlpha(0);
    area(root(), "b");
    EXPECT_EQ(hitsAt({}), "abxyg");

    group.setSize({10, 10});
    // x and y would reach 50 units from the centre, but the clip cuts them to the group's 10 by
    // 10, so the point at 20 misses them.
    group.add<Clip>();
    EXPECT_EQ(hitsAt({20, 0}), "ab");

    Node& cover = root().addChild("C", {}, {100, 100});
    // The hole spans 15 to 25 on the x axis: a touch at 20 falls through the cover to b, while one
    // at 40 is caught by it.
    cover.add<CutOutMask>().hole = root().addChild("hole", {20, 0}, {10, 10});
    EXPECT_EQ(hitsAt({20, 0}), "ab");
    EXPECT_EQ(hitsAt({40, 0}), "aCb");
}

TEST_F(SceneTest, ABoxReportsEachNewOverlapOnce) {
    Node& fish = root().addChild("fish");
    fish.add<BoxTrigger>(Rect::centered({}, {10, 10}));
    fish.add<Probe>(log);
    root().addChild("flat").add<BoxTrigger>(Rect::centered({}, {10, 0}));
    BoxTrigger& hook = root().addChild("hook").add<BoxTrigger>(Rect::centered({}, {2, 2}));
    step(3);
    // Switching the trigger off and on with no frame between counts as a new overlap, hence two
    // reports in all, although three frames of lasting contact gave only one. The box without
    // height touches nothing.
    hook.setEnabled(false);
    hook.setEnabled(true);
    step(3);
    EXPECT_THAT(log, Contains("touch hook").Times(2));
    EXPECT_THAT(log, Not(Contains("touch flat")));
}

TEST_F(SceneTest, TheQuickestDoubleTapTakesFourFrames) {
    // Both taps are over before any frame runs. Each frame then hands out a single phase, so quick
    // taps are spread out and not lost.
    for (int tap = 0; tap < 2; ++tap) {
        input().press({1, 1});
        input().release();
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        step();
        EXPECT_EQ(input().firstTouch().value().phase, phase);
    }
}

} // namespace
} // namespace kelp
