#include "support/floor_test.h"
#include "ui/pop_layout.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using testing::ElementsAre;

// Empty windows take the place of the queued ones, so that only the order and the waiting are on trial.
class PopQueue : public FloorTest {
protected:
    void start(const std::function<void(MyData&)>& adjust) {
        writeSave(SaveKind::Complete, adjust);
        launch();
        waitUntilSettled();
        SceneController::Instance().toScene("Stage1");
        ASSERT_TRUE(waitForScene("Stage1"));

        stage1& floor = the<stage1>();
        const std::pair<const char*, Handle<PopWindow>&> links[] = {
            {"capsules", floor.gachaPop},          {"capsule tutorial", floor.gTPop},
            {"review", floor.reviewPop},           {"login", floor.logBoPop},
            {"complete", floor.compPop},           {"collector", floor.cleanTutPop},
            {"accessories", floor.acceTutorialPop}};
        for (const auto& [name, link] : links)
            windows.push_back(link = ui::addPop<PopWindow>(*floor.stageController->popLayer, name));
        floor.cleanTutPop->StartClosed.subscribe(floor, [] { status().SetCleanTutFlg(1); });
        floor.acceTutorialPop->StartClosed.subscribe(floor, [] { status().SetAcceTutFlg(1); });
        waitUntilSettled();
    }

    // Closes whatever is open, round after round. Windows that were open together share an entry.
    std::vector<std::string> closeAll() {
        std::vector<std::string> rounds;
        while (rounds.size() < 10) {
            wait(1.5);
            std::string open;
            for (const auto& window : windows)
                if (window->isOpen()) {
                    open += window->node().name();
                    window->CloseWindow();
                }
            if (open.empty())
                break;
            rounds.push_back(open);
        }
        return rounds;
    }

    std::vector<Handle<PopWindow>> windows;
};

TEST_F(PopQueue, OpensWhatIsDueOneAtATimeAndOnce) {
    start([](MyData& save) {
        save.reviewFlg = save.compFlg = save.cleanTutFlg = save.acceTutFlg = 0;
        save.logboFlg = 1;
        save.smoneyCointCnt = 100;
    });
    EXPECT_THAT(closeAll(), ElementsAre("review", "login", "complete", "collector", "accessories"));
}

TEST_F(PopQueue, TheCapsuleTutorialPutsTheReviewOffToAnotherVisit) {
    start([](MyData& save) { save.reviewFlg = save.dxGachaTutorialFlg = 0; });
    EXPECT_THAT(closeAll(), ElementsAre("capsule tutorial"));
}

TEST_F(PopQueue, LateTutorialsWaitForTheCapsulePop) {
    start({});
    the<stage1>().gachaPop->ShowWindow();
    status().SetAcceTutFlg(0);
    EXPECT_THAT(closeAll(), ElementsAre("capsules", "accessories"));
}

TEST_F(PopQueue, AskingForTheCompletionMessageAgainRestartsItsPause) {
    start({});
    stage1& floor = the<stage1>();
    floor.ShowCompPop();
    wait(1.5);
    floor.ShowCompPop();
    wait(1.5);
    EXPECT_FALSE(floor.compPop->isOpen());
    EXPECT_THAT(closeAll(), ElementsAre("complete"));
}

} // namespace
} // namespace kelp
