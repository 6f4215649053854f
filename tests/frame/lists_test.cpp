#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frame/click_bindings.h"
#include "frame/click_manager.h"
#include "support/game_test.h"
#include "ui/lists.h"
#include "ui/widgets.h"

#include <set>

namespace kelp {
namespace {

constexpr Vec2 viewSize{400.0f, 600.0f};
constexpr float rowHeight = 100.0f;
constexpr float top = viewSize.y / 2;

class NumberRow : public Component, public INode {
public:
    static void build(Node& row) {
        ui::card(row, "Card", {}, row.size() - Vec2{0.0f, 8.0f});
        ui::label(row, "Number", "", {}, row.size(), ui::Font(30));
        row.add<NumberRow>();
    }

    void OnUpdateData(int index, int Range) override {
        node().setShown(index <= Range);
        node().at("Number").get<Text>().setText(std::to_string(index));
    }

protected:
    void onWake() override {
        bindClick(this, node().at("Card"), [] {}, Bubbles::Yes);
    }
};

// A row that also holds a badge, which takes no taps but stops them, and a button whose taps go no further.
class BadgedRow : public Component {
public:
    static void build(Node& row) {
        NumberRow::build(row);
        ui::touchArea(row, "Badge", {-150, 0}, {60, 60});
        ui::button(row, "Button", "Go", {130, 0}, {100, 60});
        row.add<BadgedRow>();
    }

protected:
    void onWake() override {
        bindClick(this, node().at("Button"), [] {});
    }
};

class ListTest : public GameTest {
protected:
    void launchList(int rows, bool hasMeter = false) {
        launchScene([&](Node& scene) {
            if (hasMeter) {
                MyInfiniteScroll& metered = ui::meteredList(scene, "List", {}, viewSize, rowHeight, NumberRow::build);
                ui::depthMeter(scene, metered, {240.0f, -20.0f}, viewSize.y);
                list = metered;
            } else {
                list = ui::list(scene, "List", {}, viewSize, rowHeight, NumberRow::build);
            }
            list->ResetRange(rows, true);
        });
        step(2);
    }

    float y() const { return list->targetObj->y(); }

    // The numbers of the rows that reach into the view, each checked for lying where that row belongs.
    std::set<int> rowsInView() const {
        std::set<int> numbers;
        for (const Node* row : list->targetObj->children()) {
            const int number = std::stoi(row->at("Number").get<Text>().text());
            EXPECT_EQ(row->y(), rowHeight * (0.5f - number));
            if (row->isShown() && std::abs(row->worldPosition().y) < top + rowHeight / 2)
                numbers.insert(number);
        }
        return numbers;
    }

    Handle<RecycledList> list;
};

TEST_F(ListTest, FollowsAFingerThatHasLeftItsTapThenGlidesUntilPressed) {
    launchList(100);
    press({0, 0});
    move({0, 10});
    EXPECT_EQ(y(), top);
    move({0, 40});
    EXPECT_EQ(y(), top + 40);
    release();
    wait(2);
    // Half the last step, times 0.92 on every frame until less than 0.2 is left.
    EXPECT_NEAR(y(), top + 40 + (20 * 0.92 - 0.2) / 0.08, 0.25);

    drag({0, 0}, {0, 200});
    press({0, 0});
    const float caught = y();
    release();
    step(30);
    EXPECT_EQ(y(), caught);
}

TEST_F(ListTest, GlidesAlsoWhenSeveralStepsShareAPicture) {
    launchList(100);
    press({0, 0});
    for (const float height : {20.0f, 40.0f, 60.0f})
        input().move(worldToScreen({0, height}));
    input().spreadOver(3);
    step(3);
    release();
    wait(2);
    EXPECT_GT(y(), top + 150);
}

// A notch carries the rows as far as a short drag, and turns add up. None is a press, and while a finger is down they
// count for nothing.
TEST_F(ListTest, TheWheelGlidesItANotchAtATime) {
    launchList(100);
    press({0, 0});
    wheel({0, 0}, -2);
    wait(0.5);
    release();
    wait(1);
    EXPECT_EQ(y(), top);

    wheel({0, 0}, -2);
    wait(2);
    EXPECT_NEAR(y(), top + 220, 3);
    wheel({0, 0}, 0.5f);
    wheel({0, 0}, 0.5f);
    wait(2);
    EXPECT_NEAR(y(), top + 110, 3);
    // Back from beyond the top as a fling comes back, to within its last slow step.
    wheel({0, 0}, 3);
    wait(2);
    EXPECT_NEAR(y(), top, 2);
}

// Notches that run on into an end spring back from it, and the first that turns back carries the rows away again.
TEST_F(ListTest, TheWheelLeavesEitherEndThatItReachedANotchAtATime) {
    launchList(20);
    const float bottom = top + 14 * rowHeight;
    for (const auto& [notch, end] : {std::pair{-1.0f, bottom}, {1.0f, top}}) {
        for (int turn = 0; turn < 38; ++turn) {
            wheel({0, 0}, notch);
            wait(0.6);
        }
        const float rest = y();
        EXPECT_NEAR(rest, end, 2);
        wheel({0, 0}, -notch);
        wait(2);
        EXPECT_NEAR(y(), rest + notch * 110, 3);
    }
}

// Whatever a row holds hands the wheel on to the list, but what lies over the list, and is not in it, keeps it.
TEST_F(ListTest, TheWheelPassesFromAllThatTheListHoldsButNotFromACoverOverIt) {
    launchScene([&](Node& scene) {
        list = ui::list(scene, "List", {}, viewSize, rowHeight, BadgedRow::build);
        list->ResetRange(100, true);
        ui::touchArea(scene, "Cover", {-100, -250}, {200, 100});
        MyClickManager::Instance().addEventListener(ui::button(scene, "Closer", "", {100, -250}, {200, 100}),
                                                    [](const MouseEvent&) {});
    });
    step(2);
    for (const auto& [piece, notch] :
         {std::pair{"Content/1/Badge", 110.0f}, {"Content/1/Button", 110.0f}, {"Cover", 0.0f}, {"Closer", 0.0f}}) {
        const float before = y();
        wheel(pointOf(piece), -1);
        wait(2);
        EXPECT_NEAR(y(), before + notch, 3) << piece;
    }
}

TEST_F(ListTest, SpringsBackFromBeyondEitherEnd) {
    launchList(7);
    for (const auto& [pull, end] : {std::pair{-280.0f, top}, {280.0f, top + rowHeight}}) {
        press({0, 0});
        move({0, pull});
        EXPECT_EQ(y(), end + std::copysign(100.0f, pull));
        release();
        wait(1);
        EXPECT_EQ(y(), end);
    }
}

TEST_F(ListTest, AFewRowNodesFillTheViewWhereverItIs) {
    launchList(100);
    for (int fling = 0; fling < 3; ++fling) {
        drag({0, -250}, {0, 250}, 0.05);
        for (int frame = 0; frame < 60; ++frame, step())
            ASSERT_GE(rowsInView().size(), 6u);
    }
    EXPECT_GT(*rowsInView().begin(), 20);
    EXPECT_EQ(list->targetObj->childCount(), 8);
    wait(2);

    the<Scroll2>().SetBottomIndex(97);
    step();
    EXPECT_EQ(rowsInView(), (std::set{95, 96, 97, 98, 99, 100}));

    list->ResetRange(3, false);
    wait(2);
    EXPECT_EQ(rowsInView(), (std::set{1, 2, 3}));
}

TEST_F(ListTest, ForgetsAFingerThatWasDownWhenItWasHidden) {
    launchList(100);
    press({0, -200});
    list->node().hide();
    release();
    list->node().show();
    tap({0, 200});
    press({0, 200});
    move({0, 201});
    EXPECT_EQ(y(), top);
}

TEST_F(ListTest, TheDepthMeterMovesTheListAndFollowsIt) {
    launchList(46, true);
    auto& metered = the<MyInfiniteScroll>();
    const Node& track = *metered.depthMeterEventArea;
    const float trackTop = track.y() + track.size().y / 2;

    for (const char* button : {"depthMeterUpButton", "depthMeterDownButton", "depthMeterDownButton"})
        tapOn(button);
    EXPECT_NEAR(metered.getNowPercent(), 0.1, 1e-5);
    EXPECT_NEAR(metered.depthMeterCurrentPosition->y(), trackTop - track.size().y * 0.1, 0.01);

    drag(track.worldPosition(), {240, trackTop - track.size().y - 20});
    EXPECT_EQ(rowsInView(), (std::set{41, 42, 43, 44, 45, 46}));

    metered.ResetRange(6, true);
    step();
    EXPECT_EQ(metered.getNowPercent(), 0) << "the content is exactly as tall as the view";
    EXPECT_EQ(metered.depthMeterCurrentPosition->y(), trackTop);

    metered.ResetRange(46, true);
    metered.toEjectDepthMeter();
    tap(metered.depthMeterDownButton->worldPosition());
    EXPECT_EQ(y(), top);
}

} // namespace
} // namespace kelp
