// The one-second step, idle time, suspension and the change of day.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/util.h"

#include <algorithm>
#include <cmath>

namespace kelp {

void StatusManager::onStep() {
    if (!isAwaken || chudanFlg)
        return;
    if (_statusHenkaFlg) {
        calcTotalSpec();
        reloadFlg = true;
    }

    deltaSum += frameSeconds;
    if (deltaSum >= 1.0f || henkaFlg)
        stepOneSecond();

    deltaSumSmoneyGet += frameSeconds;
    if (deltaSumSmoneyGet >= smoneyGetInterval) {
        deltaSumSmoneyGet = 0;
        curSmoneyGetUnit = smoneyGetUnit;
    }

    if (_statusHenkaFlg)
        checkAreaNotice();
    calcGachaStock();
    _statusHenkaFlg = skillupdateFlg = false;
}

void StatusManager::stepOneSecond() {
    myUpdate();
    setForwardTime(static_cast<std::int64_t>(std::ceil(deltaSum * 1000.0f)));
    before = now;
    henkaFlg = false;
    updateFlg = true;
    stampTime(MyUtil::GetMsec());
    deltaSum = 0;
}

void StatusManager::myUpdate() {
    now = MyUtil::GetMsec();
    checkCMCoolSec();
}

void StatusManager::setForwardTime(std::int64_t ms) {
    for (const CoolTime& coolTime : COOL_TIMES) {
        std::int64_t& left = myData.*coolTime.member;
        if (left > 0)
            left = notNegative(saturatingAdd(left, -ms));
    }

    const double earned = _PERSEC_MONEY * static_cast<double>(ms) / 1000;
    setMoney(money() + earned);
    if (isShowNow) {
        const double extra = earned * (curShowBonus - 1);
        setMoney(money() + extra);
        showEffect += extra;
        showEffectBase += earned * (Pro::SHOW_PER_DEF - 1);
    }
}

void StatusManager::applyHouchiTime() {
    logDebug("放置時間を反映します");
    now = MyUtil::GetMsec();
    const std::int64_t elapsed = millisecondsBetween(myData.lastTime, now);
    logDebug("放置時間 , {} , {} , {}", now, myData.lastTime, elapsed);

    // A clock set back takes time away, but no more than a clock set forward can give.
    const std::int64_t applied = std::clamp(elapsed, -LIMIT_HOUCHI_MILLSEC, LIMIT_HOUCHI_MILLSEC);
    if (applied >= ROD_RECOVER_HOUCHI_MILLSEC)
        myData.rodCnt = std::max(myData.rodCnt, Pro::ROD_MAX_CNT);

    const std::int64_t sec = applied / 1000;
    setHouchiSec(std::min(saturatingAdd(houchi_sec(), sec), LIMIT_HOUCHI_MILLSEC / 1000));
    houchi_sec_s += sec;
    shortenCoolTimes(applied);
    logDebug("しょー{}", myData.showCoolTime);
    logDebug("放置合計放置時間 , {} , 加算値 , {}秒", houchi_sec(), sec);

    before = now;
    _statusHenkaFlg = true;
    stampTime(now);
}

void StatusManager::_chudan() {
    _save("中断によるセーブを実施します"); // does nothing if already suspended
    chudanFlg = true;
}

void StatusManager::_active() {
    if (!chudanFlg)
        return;
    logDebug("中断から復帰、放置時間の反映します");
    chudanFlg = false;
    applyHouchiTime();
}

// Renews the record's stamp, and starts a new day if the date has changed since the last one.
void StatusManager::stampTime(std::int64_t time) {
    const auto previous = MyUtil::GetDayByMsec(myData.lastTime);
    myData.lastTime = time;
    if (previous.isSameDay(MyUtil::GetDayByMsec(time)))
        return;
    refreshDailyAchievements();
    if (myData.logboFlg == 0)
        myData.logboFlg = 1;
}

// A counter whose reward was not collected carries over into the new day.
void StatusManager::refreshDailyAchievements() {
    constexpr int DAILY_SLOTS = 6; // five types and a spare
    for (int slot = 0; slot < DAILY_SLOTS; ++slot) {
        const auto type = static_cast<ACHIEVEMENT_TYPE>(slot);
        if (GetAchievementStep(true, type) == 1)
            SetAchievementValue(true, 0, type);
        SetAchievementStep(true, type, 0);
    }
    isDailyRefreshed = true;
}

// A negative span lengthens them, even those that had run out, but a clock set back again and again cannot add up.
void StatusManager::shortenCoolTimes(std::int64_t ms) {
    for (const CoolTime& coolTime : COOL_TIMES) {
        std::int64_t& left = myData.*coolTime.member;
        left = std::clamp<std::int64_t>(saturatingAdd(left, -ms), 0, longestCoolTime(coolTime));
    }
}

} // namespace kelp
