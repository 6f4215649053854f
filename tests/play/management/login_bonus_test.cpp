/*
 * Follows the login bonus through a whole week and the doubling of one day's reward by a video.
 * Each round reads the balances, relaunches a day later, waits for the pop and compares what was
 * paid. The pop has two faces, today's reward and tomorrow's, and has to be closed on the second.
 */
#include "management/login_bonus.h"

#include "play/management/management_test.h"

namespace kelp {
namespace {

class LoginBonus : public ManagementTest {
protected:
    void waitUntilItStands() {
        ASSERT_TRUE(waitForText("Login Bonus"));
        wait(2.1);
    }
    // Closing today's page does not close the pop but turns it to tomorrow's, which has its own
    // button, CloseButton2.
    void turnToTomorrow() {
        tapOn("LogBoPop/PopItems/CloseButton");
        wait(1);
    }
};

TEST_F(LoginBonus, PaysSevenDaysAndBeginsAgain) {
    // Day 7 was the last one paid, so the next launch starts again at day 1.
    start(SaveKind::Middle, [](MyData& save) { save.lastLogBoDay = 7; });
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        SCOPED_TRACE(day);
        const auto tickets = status().chicket();
        const int hearts = status().smoney();
        const int rods = status().GetSpRodCnt();
        // Days 2, 4 and 6 pay hearts, with the amount taken from the game data. Days 1, 3 and 5
        // pay one ticket and day 7 three rods.
        const int heartsDue = day % 2 == 0 ? Pro::Instance().GetLogboData(day).iValue : 0;
        relaunch(24 * 3600);
        enterFloor();
        tapWhenReady("CloseButton");
        waitUntilItStands();

        EXPECT_EQ(the<LogBoPop>().TodayItem.DayText->text(), fmt::format("Day {}", day));
        EXPECT_EQ(status().chicket() - tickets, day % 2 == 1 && day != 7 ? 1 : 0);
        EXPECT_EQ(status().smoney() - hearts, heartsDue);
        EXPECT_EQ(status().GetSpRodCnt() - rods, day == 7 ? 3 : 0);
        EXPECT_EQ(status().LogboFlg(), 0);

        turnToTomorrow();
        EXPECT_TRUE(shows(fmt::format("Day {} Present", day % 7 + 1)));
        // Tomorrow's amount is hidden when tomorrow pays hearts, so on days 1, 3 and 5. After day
        // 7 comes day 1, which pays a ticket.
        EXPECT_EQ(shows("×???"), day % 2 == 1 && day != 7);
        tapAndSettle("CloseButton2");
        EXPECT_FALSE(the<LogBoPop>().isOpen());
    }
}

TEST_F(LoginBonus, AVideoDoublesItOnceHoweverOftenItIsTapped) {
    start(SaveKind::Middle, [](MyData& save) {
        // A bonus is still due and day 6 was the last, so the pop opens with the 3 rods of day 7.
        save.logboFlg = 1;
        save.lastLogBoDay = 6;
        save.spRodCnt = 0;
    });
    waitUntilItStands();
    const Vec2 button = pointOf("LogBoPop/PopItems/DefaultItem/ADButton");
    tap(button);
    tap(button);
    ASSERT_TRUE(waitForText("Doubled!"));
    wait(10);
    // 3 rods paid and 3 more for the video. A second doubling would push the count above 6.
    EXPECT_EQ(status().GetSpRodCnt(), 6);
    EXPECT_TRUE(shows("×6"));
    EXPECT_FALSE(the<LogBoPop>().ADButton->isVisible());
}

} // namespace
} // namespace kelp
