#pragma once

#include "data/pro.h"
#include "engine/common.h"
#include "frame/util.h"
#include "management/management_window.h"
#include "support/floor_test.h"

namespace kelp {

// On the floor with the income held at 0, so that money changes only by what is bought.
class ManagementTest : public FloorTest {
protected:
    void start(SaveKind kind, const std::function<void(MyData&)>& adjust = {}) {
        startOnFloor(kind, adjust);
        status().SetStopMoneyFlg(true);
    }

    UpGradeWindowMng& window() const { return the<UpGradeWindowMng>(); }

    void tapAndSettle(std::string_view name) {
        tapWhenReady(name);
        wait(0.6);
    }
    void openWindow() { tapAndSettle("ListButton"); }
    void closeWindow() { tapAndSettle("LowerItems/CloseButton"); }
    void openFirstRank() { tapAndSettle("Ranks/Content/0/CharaListButton"); }

    static std::string money(double amount) { return MyUtil::getMoneyFormatL5(amount); }
};

} // namespace kelp
