// Mechanisms of an older game whose state is still in the save.

#include "data/status_manager.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status/numbers.h"
#include "frame/util.h"

#include <cmath>

namespace kelp {
namespace {

constexpr std::int64_t CAPSULE_MS = Pro::GACHA_COOL_SEC * 1000;
constexpr int PLAIN_GENRE = 1;
constexpr int SPECIAL_GENRE = 11;

// Bits of noticeFlg.
constexpr int SPECIAL_CAPSULE_NOTICE = 0x04;
constexpr int AREA_NOTICE = 0x10;

constexpr int AREA_NUM = 10;
constexpr int AREA_LEVEL_MAX = 7;

// The seconds pass through a float, which is how the stored times have always been rounded.
std::int64_t roundedViewTime(std::int64_t time) {
    // The division has already dropped the milliseconds, so it is the float that rounds. Near 1.7
    // billion seconds floats lie 128 apart: 1,700,000,050 becomes 1,700,000,000 and 1,700,000,100
    // becomes 1,700,000,128. A stored time can thus lie up to about a minute in the future.
    const std::int64_t wholeSeconds = time / 1000;
    return 1000 * static_cast<std::int64_t>(std::ceil(static_cast<float>(wholeSeconds)));
}

} // namespace

// Flipping the bit is right only because equal states have returned already; that also keeps
// repeated calls from reporting a change of status.
void StatusManager::setNotice(int bit, bool isOn) {
    if (isOn == ((noticeFlg & bit) != 0))
        return;
    noticeFlg ^= bit;
    _statusHenkaFlg = true;
}

// ---- The capsule stock: one capsule is missing for every minute of the cool-down.

void StatusManager::calcGachaStock() {
    // Only whole capsules count as missing. If one takes 60,000 ms, a cool-down of 150,000 ms
    // means two missing and 30,000 ms left on the current one.
    const std::int64_t missing = myData.gachaCoolTime / CAPSULE_MS;
    gacha_stock = static_cast<int>(std::clamp<std::int64_t>(GACHA_STOCK_LIMIT - missing, 0, GACHA_STOCK_LIMIT));
    // Trimming comes before the remainder is taken, so an overlong cool-down leaves an empty stock
    // and a remainder of 0.
    if (missing > GACHA_STOCK_LIMIT)
        myData.gachaCoolTime = CAPSULE_MS * GACHA_STOCK_LIMIT;
    pipe_nokori_ms = myData.gachaCoolTime % CAPSULE_MS;

    if (stock_genres.size() >= GACHA_STOCK_LIMIT)
        return;
    // The queue is filled to the limit whatever the stock, so the coming genres are settled in
    // advance. The percentage is compared in tenths: 5 wins on draws up to 50 out of 1000.
    while (stock_genres.size() < GACHA_STOCK_LIMIT)
        stock_genres.push_back(_SPECIAL_BALL_PERCENT * 10 >= MyUtil::xGetRandom(1, 1000) ? SPECIAL_GENRE : PLAIN_GENRE);
    checkExistSpecialBall();
}

void StatusManager::checkExistSpecialBall() {
    const auto first = std::ranges::find(stock_genres, SPECIAL_GENRE);
    // A special capsule counts only if the present stock reaches it: at index 3 it needs a stock
    // of at least 4.
    setNotice(SPECIAL_CAPSULE_NOTICE, first != stock_genres.end() && first - stock_genres.begin() < gacha_stock);
}

// Takes the front of the queue and pays with one capsule's cool-down. The queue must not be empty,
// or at() throws.
int StatusManager::useGachaStock() {
    const int genre = stock_genres.at(0);
    stock_genres.erase(stock_genres.begin());
    myData.gachaCoolTime += CAPSULE_MS;
    henkaFlg = true;
    checkExistSpecialBall();
    return genre;
}

void StatusManager::addGachaStock(int num) {
    SetGachaCoolTime(GachaCoolTime() - num * CAPSULE_MS);
    // Makes the next onStep run its one-second step without waiting; the stock is recounted in
    // that same onStep, whereas decStockCoolTime recounts at once.
    henkaFlg = true;
}

void StatusManager::decStockCoolTime(std::int64_t decms) {
    SetGachaCoolTime(GachaCoolTime() - decms);
    calcGachaStock();
}

// ---- Video and click rewards

void StatusManager::checkCMCoolSec() {
    const auto secondsSince = [this](std::int64_t time) {
        // After the clock is set back the span is negative and lengthens the wait; the floor
        // limits by how much. The span ends at the member now, which myUpdate renews first.
        return std::max(millisecondsBetween(time, now), -LIMIT_HOUCHI_MILLSEC) / 1000;
    };
    cm_nokori_coolsec = Pro::CM_REWARD_COOL_SEC - secondsSince(myData.video_lastView);
    cm_statusFlg = cm_nokori_coolsec > 0 ? AD_STATUS_COOLING : AD_STATUS_AVAILABLE;
    clickreward_nokori_coolsec = Pro::CLICKREWARD_COOL_SEC - secondsSince(myData.clickreward_lastView);
    clickreward_statusFlg = clickreward_nokori_coolsec > 0 ? AD_STATUS_COOLING : AD_STATUS_AVAILABLE;
}

void StatusManager::onCompletedVideoReward(bool isCompleted) {
    // 1 stands for a video watched to the end and 2 for one broken off, which neither counts nor
    // starts the cool-down.
    completeVideoFlg = isCompleted ? 1 : 2;
    if (!isCompleted)
        return;
    ++myData.dougaCnt;
    setCMLastViewTime(MyUtil::GetMsec());
    checkCMCoolSec();
}

void StatusManager::setCMLastViewTime(std::int64_t time) {
    myData.video_lastView = roundedViewTime(time);
}

void StatusManager::setClickRewardLastViewTime(std::int64_t time) {
    myData.clickreward_lastView = roundedViewTime(time);
}

// ---- Areas and over-limits

void StatusManager::checkAreaNotice() {
    // Once a pass has found every area at the top level, later calls stop here.
    if (allMax)
        return;
    // Assumed until an area below the top disproves it. Leaving the loop early is harmless, as an
    // affordable area has already cleared it. Areas at level 0 clear it too, but never count as
    // affordable.
    allMax = true;
    bool isAffordable = false;
    for (int area = 1; area <= AREA_NUM && !isAffordable; ++area) {
        if (getAreaLv(area) < AREA_LEVEL_MAX) {
            allMax = false;
            isAffordable = getAreaLv(area) > 0 && money() >= areaLvupCost[area];
        }
    }
    setNotice(AREA_NOTICE, isAffordable);
}

void StatusManager::setAreaLv(int areaNo, int lv) {
    myData.objectLvs.at(areaNo) = lv;
    loadedAreaCostFlg = false;
    _statusHenkaFlg = true;
}

void StatusManager::setOverLimitLv(int rank, int lv) {
    myData.overLimitLvs.at(rank) = lv;
    loadedOvlmCostFlg = false;
    _statusHenkaFlg = true;
}

int StatusManager::getAreaHumNum(int focus) const {
    return std::min(_AREAS_HUMNUM.at(focus), 999'999);
}

bool StatusManager::willReviewYudo() const {
    return _TOTAL_AREA_LV > 4 && AdManager::Instance().sinsaCheck();
}

// ---- Prices, marks and counters

float StatusManager::GetTankLevelUpCost(int tankID) const {
    const int level = tankID > 0 ? GetTankLevel(tankID) : 0;
    // -1 means there is no price: no tank, one not yet open, or one at the top level.
    if (level <= 0 || level == TANK_LEVEL_MAX)
        return -1;
    // Tenfold per level: 1,000 from level 1 and 100,000 from level 3.
    return std::pow(10.0f, static_cast<float>(level - 1)) * 1000.0f;
}

float StatusManager::GetFishingStageReleaseCost(int stageNo) const {
    if (stageNo < 2 || stageNo > Pro::FISHING_STAGE_NUM)
        return 0;
    // A hundredfold per stage: 1e8 for stage 2, 1e10 for stage 3. Stage 17, at 1e38, is the last
    // whose price fits a float.
    return std::pow(100.0f, static_cast<float>(stageNo - 2)) * 1e8f;
}

void StatusManager::setNewbieFlg(int charNo, int flg) {
    // Must look at the stored flag before it is overwritten: only a step from 0 to a positive flag
    // marks the animal as new in this run.
    if (flg > 0 && getNewbieFlg(charNo) == 0)
        newbieFlgs.at(charNo) = 1;
    myData.newCharFlg.at(charNo) = flg;
}

void StatusManager::resetNewbieFlgs() {
    // Clears entries 1 to 100 and leaves entry 0 alone, so the container needs at least 101.
    std::fill_n(newbieFlgs.begin() + 1, 100, 0);
}

void StatusManager::setTicketmoneyCnt(int value) {
    myData.ticketmoneyCnt = value;
    _statusHenkaFlg = true;
}

} // namespace kelp
