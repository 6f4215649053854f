/*
 * Checks the order in which the floor's pop-up windows open. A test prepares the save or taps a
 * button, then calls closeAll, which waits, closes whatever it finds open through dismiss and
 * records a round, until a round finds nothing. The list of rounds is therefore the queue as the
 * player meets it, and a window that comes back would show up as a further entry.
 */
#include "floor/bus_pop.h"
#include "floor/collector_tutorial_pop.h"
#include "floor/idle_pop.h"
#include "management/accessory_book.h"
#include "management/capsules/capsule_window.h"
#include "management/capsules/tutorials.h"
#include "management/login_bonus.h"
#include "presentation/completion_pop.h"
#include "presentation/review_pop.h"
#include "presentation/unit_tutorial_pop.h"
#include "support/floor_test.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using testing::ElementsAre;

class PopQueue : public FloorTest {
protected:
    // Closes whatever is open, round after round. Windows that were open together share an entry.
    std::vector<std::string> closeAll() {
        const stage1& floor = the<stage1>();
        const std::pair<const char*, PopWindow&> windows[] = {{"bus", *floor.busPop},
                                                              {"capsules", *floor.gachaPop},
                                                              {"idle pay", *floor.houchiPop},
                                                              {"capsule tutorial", *floor.gTPop},
                                                              {"review", *floor.reviewPop},
                                                              {"login", *floor.logBoPop},
                                                              {"complete", *floor.compPop},
                                                              {"collector", *floor.cleanTutPop},
                                                              {"units", *floor.unitTutorialPop},
                                                              {"accessories", *floor.acceTutorialPop}};
        std::vector<std::string> rounds;
        // As many rounds as there are windows, ten here, so a window that kept reopening could not
        // hold the test in an endless loop.
        while (rounds.size() < std::size(windows)) {
            wait(1.5);
            std::string open;
            for (const auto& [name, window] : windows)
                if (window.isOpen()) {
                    // Names are joined without a separator: the capsules and the accessories open
                    // together would give the one entry "capsulesaccessories", which no
                    // expectation matches.
                    open += name;
                    dismiss(window);
                }
            if (open.empty())
                break;
            rounds.push_back(open);
        }
        return rounds;
    }

    void dismiss(PopWindow& window) {
        const auto isAtRest = [&] { return !window.isPopAnimationNow; };
        // The ASSERT macros return from the function they stand in, so they need a void one. A
        // failure here ends dismiss, but closeAll goes on with the next window.
        ASSERT_TRUE(waitUntil(isAtRest, 60));
        window.OnCloseButton();
        ASSERT_TRUE(waitUntil(isAtRest));
        // The login bonus has a second page.
        if (window.isOpen())
            tapOn("CloseButton2");
    }
};

TEST_F(PopQueue, OpensWhatIsDueOneAtATimeAndOnce) {
    startOnFloor(SaveKind::Complete, [](MyData& save) {
        save.lastTime -= 600'000;
        // The flags have opposite senses: these four make their window due at 0, the two below at
        // 1.
        save.reviewFlg = save.compFlg = save.cleanTutFlg = save.acceTutFlg = 0;
        save.logboFlg = save.unitTutFlg = 1;
        save.smoneyCointCnt = 100;
    });
    EXPECT_THAT(closeAll(),
                ElementsAre("idle pay", "review", "login", "complete", "collector", "units", "accessories"));
}

TEST_F(PopQueue, TheCapsuleTutorialPutsTheReviewOffToAnotherVisitButNotTheUnits) {
    startOnFloor(SaveKind::Complete, [](MyData& save) {
        save.reviewFlg = save.dxGachaTutorialFlg = 0;
        save.unitTutFlg = 1;
    });
    EXPECT_THAT(closeAll(), ElementsAre("capsule tutorial", "units"));
}

TEST_F(PopQueue, LateTutorialsWaitForTheCapsulesAndTheBus) {
    startOnFloor(SaveKind::Complete);
    for (const auto& [button, window] : {std::pair{"GachaButton", "capsules"}, {"BusButton", "bus"}}) {
        tapOn(button);
        // Cleared after the tap, so that the accessories become due while the other window is
        // already on its way.
        status().SetAcceTutFlg(0);
        EXPECT_THAT(closeAll(), ElementsAre(window, "accessories"));
    }
}

TEST_F(PopQueue, AskingForTheCompletionMessageAgainRestartsItsPause) {
    startOnFloor(SaveKind::Complete);
    stage1& floor = the<stage1>();
    floor.ShowCompPop();
    wait(1.5);
    floor.ShowCompPop();
    wait(1.5);
    // Three seconds have passed since the first call but 1.5 since the second. closeAll adds
    // another 1.5 and finds the window, once for the two calls.
    EXPECT_FALSE(floor.compPop->isOpen());
    EXPECT_THAT(closeAll(), ElementsAre("complete"));
}

} // namespace
} // namespace kelp
