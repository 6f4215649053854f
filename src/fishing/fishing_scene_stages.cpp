// The pages of stages, the switch between the selection view and the play view, and the buttons beside the cast.

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/animal_list_pop.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "fishing/golden_boot.h"
#include "fishing/level_item.h"
#include "fishing/release_pop.h"
#include "fishing/stage_card.h"
#include "fishing/tutorial_pop.h"
#include "floor/bus_pop.h"
#include "frame/launchers.h"
#include "frame/util.h"

#include <algorithm>

namespace kelp {

namespace {

// Integer division: the number of stages has to be a multiple of the page size, as 10 stages would
// give 2 pages and leave two stages unreachable.
constexpr int maxPageNo = Pro::FISHING_STAGE_NUM / FishingScene::STAGE_NUM_PER_PAGE;
constexpr float blackFadeTime = 0.5f;

int highestReleasedStage() {
    int stageNo = Pro::FISHING_STAGE_NUM;
    // Stage 1 is the fallback and is not tested.
    while (stageNo > 1 && StatusManager::Instance().GetFishingStageStat(stageNo) != Pro::FSTAGE_STAT::RELEASED)
        --stageNo;
    return stageNo;
}

bool isBootWaiting(int stageNo) {
    return std::ranges::all_of(Pro::Instance().GetGettableFishList(stageNo), isOwned) &&
           StatusManager::Instance().GetObjeAvail(stageNo) == 0;
}

} // namespace

// ---- Pages

void FishingScene::openFirstPage() {
    // -1 stands for no page remembered yet; SetStageStat stores the page it shows, so a later
    // visit reopens it.
    const int lastPage = Pro::Instance().LastFStagePage;
    logDebug("LastFStagePage{}{}", lastPage == -1 ? " " : "", lastPage);
    // Stage 4 gives 3 / 4 + 1 = 1, and stage 5 gives 4 / 4 + 1 = 2.
    curStagePageNo = lastPage != -1 ? lastPage : (highestReleasedStage() - 1) / STAGE_NUM_PER_PAGE + 1;
    SetStageStat();
}

void FishingScene::turnPage(int by) {
    curStagePageNo = std::clamp(curStagePageNo + by, 1, maxPageNo);
    SetStageStat();
}

void FishingScene::SetStageStat() {
    for (int index = 0; const Handle<FStageItem>& card : StageItemList) {
        // The same cards serve each page: the first card on page 2 becomes 0 + 4 * 1 + 1 = 5.
        const int stageNo = stageOfCard(index++);
        logDebug("SetStageStat{}", stageNo);
        card->SetStageNo(stageNo);
    }
    LeftButton->setShown(curStagePageNo != 1);
    RightButton->setShown(curStagePageNo != maxPageNo);
    PageText->setText(fmt::format("{} / {}", curStagePageNo, maxPageNo));
    Pro::Instance().LastFStagePage = curStagePageNo;
}

// ---- Choosing a stage

void FishingScene::OnStageItemClick(int index) {
    // A second click during the fade would toggle the view back again.
    if (isChangingType)
        return;
    const int stageNo = stageOfCard(index);
    const Pro::FSTAGE_STAT state = StatusManager::Instance().GetFishingStageStat(stageNo);
    if (state == Pro::FSTAGE_STAT::RELEASED) {
        enterStage(stageNo);
    } else if (state == Pro::FSTAGE_STAT::UNRELEASED) {
        // ReleaseStage is given a stage number, and finds the card to animate through this index.
        curStageIndex = index;
        releasePop->SetStageNo(stageNo);
        releasePop->ShowWindow();
    }
}

void FishingScene::ReleaseStage(int stageNo) {
    StatusManager& sm = StatusManager::Instance();
    sm.SetFishingStageStat(stageNo, Pro::FSTAGE_STAT::RELEASED);
    MyUtil::SendEventUnique("StageReleased", stageNo, 3);
    StageItemList.at(curStageIndex)->StartReleaseAnimation();

    // Releasing a stage puts the next one on offer; the last has no successor.
    if (stageNo < Pro::FISHING_STAGE_NUM) {
        sm.SetFishingStageStat(stageNo + 1, Pro::FSTAGE_STAT::UNRELEASED);
        // After the fourth card the next stage lies on the following page, and has no card to
        // refresh until that page is shown.
        if (curStageIndex < STAGE_NUM_PER_PAGE - 1)
            StageItemList.at(curStageIndex + 1)->RefleshStat();
    }
    sm._save("stage released");
}

void FishingScene::enterStage(int stageNo) {
    // This returns at once, and the view changes when the screen is black half a second later. The
    // field below is therefore set up before it is shown.
    changeViewBehindBlack();

    const FStageData& stage = Pro::Instance().fStageDataList[stageNo];
    selectedStageNo = stageNo;
    targetStageFLevel = stage.reqLevel;
    fm->SetFish(stageNo, targetStageFLevel, effectiveLevel(), curPlayCnt, false);
    fm->boots->node().setShown(isBootWaiting(stageNo));

    // The look hangs on the stage's name, case included, so renaming a stage can change it. Both
    // words give the dark style, but just "Night" sets night on the field.
    const bool isNight = stage.stageName.find("Night") != std::string::npos;
    const bool isDark = isNight || stage.stageName.find("Strange") != std::string::npos;
    fishingLevelItem->SetIsBlack(!isDark);
    RodSel_NameText->setColor(isDark ? Pro::TEXT_COLER_WHITE : Pro::TEXT_COLER_DEF);
    fm->SetIsNight(isNight);

    if (StatusManager::Instance().FishingTutorialFlg() == fishing_tutorial::notStarted)
        SetTutorialStart();
}

void FishingScene::SetTutorialStart() {
    UICover->show();
    // ResetFF or the end of the cast enables it again.
    enableBackButton(false);
    fishingTutorialPop->ShowWindow();
    SetRodType(true);
    // restoreRodSelector brings the arrows back once the first catch is made.
    RodSel_LButton->hide();
    RodSel_RButton->hide();
}

void FishingScene::changeViewBehindBlack() {
    // Held until the black is gone, so Back and the cards ignore clicks meanwhile.
    isChangingType = true;
    Black->show();
    Sequence(*this)
        .append(fade(Black, 1.0f, blackFadeTime).from(0.0f))
        .call([this] { ChangeSceneType(); })
        .append(fade(Black, 0.0f, blackFadeTime))
        .onComplete([this] {
            Black->hide();
            isChangingType = false;
        });
}

void FishingScene::ChangeSceneType() {
    // A toggle, so each call flips the view; everything below follows from the new value.
    isStageSelect = !isStageSelect;
    if (isStageSelect) {
        AdManager::Instance().ShowFooter();
        // A miss in the tutorial may have spent the last rod.
        setUpRods();
    } else {
        AdManager::Instance().CloseFooter();
    }

    for (const Handle<Node>& part : {Select, LowerUI_Select, StageItems, MoneyDisplay, BusButton})
        part->setShown(isStageSelect);
    for (const Handle<Node>& part : {LowerUI, RodCounters, field, FoundFishButton})
        part->setShown(!isStageSelect);
    // A newcomer gets the controls once the guide has explained them.
    PlayUI->setShown(!isStageSelect && StatusManager::Instance().FishingTutorialFlg() != fishing_tutorial::notStarted);
    fishingLevelItem->SetType(!isStageSelect);
}

// ---- The animal list

void FishingScene::ShowFishListPop(int stageNo) {
    showAnimalList(stageNo, true);
}

void FishingScene::OnFoundFishButton() {
    if (stat == FISHING_STAT::PRE_START || stat == FISHING_STAT::SET_POSITION || stat == FISHING_STAT::SET_REEL)
        showAnimalList(selectedStageNo, false);
}

void FishingScene::showAnimalList(int stageNo, bool forceNonNow) {
    const int stageLevel = Pro::Instance().GetFStageReqLevel(stageNo);
    // The player's own level, without the rod's bonus.
    const int level = StatusManager::Instance().FishingLevel();
    foundFishPop->SetFishTypes(stageNo, fm->GetActiveFishList(stageNo, stageLevel, level), forceNonNow);
    foundFishPop->ShowWindow();
}

// ---- The bus

void FishingScene::OnBusButton() {
    busPop->SetMoney(StatusManager::Instance().GetRewardMoneyValue());
    busPop->ShowWindow();
}

void FishingScene::refreshBus() {
    const std::int64_t wait = StatusManager::Instance().BusCoolTime();
    Bus_WaitItem->setShown(wait > 0);
    BusAMark->setShown(wait == 0);
    BusTimeText->setText(MyUtil::MSecToMMSS(wait));
}

void FishingScene::stepBusTimer() {
    deltaTime += frameSeconds;
    if (deltaTime < 0.5f)
        return;
    deltaTime = 0.0f;
    // At the end of the wait refreshBus hides Bus_WaitItem, which also stops this polling.
    if (isStageSelect && Bus_WaitItem->isShown())
        refreshBus();
}

// ---- The level bonus

void FishingScene::setAddLevel(int level) {
    // SetRodType overwrites a bonus set here when the rod changes kind.
    addLevel = level;
    FLevelText->setText(std::to_string(addLevel));
}

void FishingScene::applyLevelToField() {
    // Passes the level on to a field that is already stocked, without the new SetFish that a reset
    // makes.
    fm->SetLevelDiff(selectedStageNo, targetStageFLevel, effectiveLevel(), curPlayCnt, FishF::FISH_F_STATE::MOVING);
}

} // namespace kelp
