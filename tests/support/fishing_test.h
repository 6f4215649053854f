#pragma once

#include "data/pro.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "support/floor_test.h"

namespace kelp {

// A test that starts in the fishing scene of the real game, at the stage cards.
class FishingTest : public FloorTest {
protected:
    using Stat = FishingScene::FISHING_STAT;

    FishingScene& fishing() const { return the<FishingScene>(); }
    FishingFieldManager& field() const { return *fishing().fm; }

    void startFishing(SaveKind kind, const std::function<void(MyData&)>& adjust = {}) {
        startOnFloor(kind, adjust);
        tapWhenReady("FishingButton");
        waitUntilSettled();
    }

    // Turns to the stage's page; answers with the middle of its card.
    Vec2 findCard(int stageNo) {
        const int page = (stageNo - 1) / FishingScene::STAGE_NUM_PER_PAGE + 1;
        while (Pro::Instance().LastFStagePage != page)
            tapOn(Pro::Instance().LastFStagePage > page ? "LowerUI_Select/LeftButton" : "LowerUI_Select/RightButton");
        std::vector<Vec2> cards;
        for (const Node* child : fishing().StageItems->children())
            if (const Node* area = child->find("ClickArea"))
                cards.push_back(area->worldPosition());
        return cards.at(static_cast<std::size_t>((stageNo - 1) % FishingScene::STAGE_NUM_PER_PAGE));
    }

    void enterStage(int stageNo) {
        tap(findCard(stageNo));
        wait(1.2);
    }

    // Holds the cast button; the hook reaches the bottom in 2.5 seconds.
    void cast(double seconds = 2.6) {
        press(pointOf("PlayUI_MainButton"));
        wait(seconds);
        release();
    }

    // Taps through whatever the catch opens, until the next cast can begin.
    void finishCast() {
        for (int tries = 0; tries < 200; ++tries) {
            if (fishing().Stat() == Stat::PRE_START && canTap("PlayUI_MainButton"))
                return;
            for (const char* name : {"TapArea", "CloseButton", "CloseButton1", "CloseButton2"})
                if (canTap(name))
                    tapOn(name);
            wait(0.5);
        }
        throw DriverError("the cast never finished");
    }
};

} // namespace kelp
