/*
 * Lets a monkey play the game at random and fails when an inspection finds a fault. One test plays
 * from several saves and with several kinds of advertising, one watches the heap over many scene
 * changes, and the last damages the game on purpose to prove that the checks notice.
 */
#include "monkey/monkey.h"

#include "engine/core/log.h"
#include "monkey/heap.h"
#include "support/floor_test.h"

namespace kelp {
namespace {

class MonkeyTest : public FloorTest {
protected:
    Monkey monkey{*this, 1};
};

struct Handling {
    const char* name;
    std::optional<SaveKind> save;
    AdMode ads;
};

class RoughHandling : public MonkeyTest, public testing::WithParamInterface<Handling> {};

TEST_P(RoughHandling, BreaksNothing) {
    // The save and the kind of advertising have to be in place before play starts.
    if (GetParam().save)
        writeSave(*GetParam().save);
    adMode = GetParam().ads;
    monkey.play(180);
    monkey.findWayBack();
    // Without this, a monkey stuck on its first screens would pass.
    EXPECT_GE(monkey.screens.size(), 10u) << testing::PrintToString(monkey.screens);
}

INSTANTIATE_TEST_SUITE_P(Saves, RoughHandling,
                         testing::Values(Handling{"New", std::nullopt, AdMode::Normal},
                                         Handling{"MiddleWithFailingAds", SaveKind::Middle, AdMode::Fail},
                                         Handling{"CompleteWithoutAds", SaveKind::Complete, AdMode::None}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MonkeyTest, MemoryStaysFlatOver200SceneChanges) {
    const auto heapAfterVisits = [&](int visits) {
        while (visits-- > 0)
            monkey.visitFishing();
        // As a double, the difference below can go negative when the heap shrinks.
        return double(heapBytesInUse());
    };
    startOnFloor(SaveKind::Middle);
    // Texture pages come and go by the tens of megabytes, which would hide a small leak.
    monkey.isDrawing = false;
    // The first visits fill the caches.
    const double before = heapAfterVisits(10);
    const double after = heapAfterVisits(100);
    // Over 100 visits this allows 2000 bytes a visit.
    EXPECT_LT(after - before, 200e3) << "from " << before << " bytes";
}

TEST_F(MonkeyTest, NoticesWhatItIsThereToFind) {
    startOnFloor(SaveKind::Middle);
    const auto expectFault = [&](const char* what, const std::function<void()>& damage) {
        Inspector inspector;
        // The game must pass before the damage, so that the fault caught below comes from the
        // damage alone.
        inspector.check();
        const MyData sound = status().record();
        damage();
        EXPECT_THROW(inspector.check(), GameFault) << what;
        // Only the gems and tank 1 are put back. The animal's stock is not, so that case stays
        // last.
        status().setGem(sound.gem);
        status().SetFishSetTank(1, sound.fishSetTankIDs.at(1));
    };
    expectFault("a failure", [] { reportFailure("broken"); });
    expectFault("a debt", [] { status().setGem(-1); });
    expectFault("no tank", [] { status().SetFishSetTank(1, -1); });
    expectFault("a lost animal", [] { status().setCharStock(2, 0); });

    the<stage1>().TouchCover->show();
    EXPECT_THROW(monkey.findWayBack(), GameFault);
}

} // namespace
} // namespace kelp
