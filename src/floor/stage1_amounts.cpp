// The amounts in the HUD and their count-ups, each of which lasts one second.

#include "floor/stage1.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/money_display.h"
#include "frame/util.h"

#include <algorithm>

namespace kelp {

namespace {

// Cuts at the decimal point, so "12.34K" becomes "12" at full size and ".34K" inside the size tag.
// Without a point, find() gives npos, which std::min brings down to the string's length; substr()
// would throw on npos itself.
std::string withSmallDecimals(std::string_view valueStr, int size) {
    const std::size_t point = std::min(valueStr.find('.'), valueStr.size());
    return fmt::format("{}<size={}>{}</size>", valueStr.substr(0, point), size,
                       stage1::GetRichTextWithUnitPers(valueStr.substr(point)));
}

// 99 still reads "99"; from 100 on the text stays "99+".
std::string twoDigits(std::int64_t count) {
    return count < 100 ? std::to_string(count) : "99+";
}

} // namespace

std::string stage1::GetRichTextWithUnitMainMoney(std::string_view valueStr) {
    return withSmallDecimals(valueStr, 21);
}

std::string stage1::GetRichTextWithUnitSubMoney(std::string_view valueStr) {
    return withSmallDecimals(valueStr, 18);
}

std::string stage1::GetRichTextWithUnitPers(std::string_view valueStr) {
    return Pro::GetRichTextWithUnit(valueStr, "#FCEE21");
}

void stage1::showMoney(double amount) {
    MainMoneyDisplay_MoneyText->setText(GetRichTextWithUnitMainMoney(MyUtil::getMoneyFormatL5(amount)));
}

void stage1::showPerSecond(double amount) {
    MainMoneyDisplay_PerSText->setText(GetRichTextWithUnitPers(MyUtil::getMoneyFormatL5(amount)));
}

void stage1::UpdateMoneyDisplay() {
    const StatusManager& sm = StatusManager::Instance();
    if (!sm.isAwaken)
        return;
    // A running or prepared count-up owns its text, so each of these three amounts is left alone
    // until its optional is empty again.
    if (!animeStartMoney)
        showMoney(displayedMoney());
    if (!animeSec2)
        showPerSecond(sm.isShowNow ? sm._PERSEC_MONEY * sm.curShowBonus : sm._PERSEC_MONEY);
    if (!animeStartSMoney)
        SubMoneyDisplay_MoneyText->setText(std::to_string(sm.smoney()));
    ChicketDisplay_MoneyText->setText(twoDigits(sm.chicket()));
    DiaDisplay_MoneyText->setText(twoDigits(sm.gem()));
}

// Takes the amounts as they stand now, which is why the reward must come afterwards. The timer is
// set to zero but held by waitAnimeStart, and a start value that is set keeps UpdateMoneyDisplay()
// off that text meanwhile.
void stage1::SetCoinGetAnime(bool moneyFlg, bool smoneyFlg) {
    const StatusManager& sm = StatusManager::Instance();
    if (moneyFlg)
        animeStartMoney = sm.money();
    if (smoneyFlg)
        animeStartSMoney = sm.smoney();
    animeSec = 0.0f;
    waitAnimeStart = true;
}

void stage1::stepCountUp() {
    if (!animeSec || waitAnimeStart)
        return;
    // Adds the frame's time first and then reads the sum. As the count lasts one second, the
    // seconds passed are also the fraction done.
    const float progress = *animeSec += frameSeconds;
    const bool isOver = progress >= 1.0f;
    const StatusManager& sm = StatusManager::Instance();

    // The target is read anew each frame, so income during the count is included: from 1000
    // towards 3000, a quarter of the way shows 1500. If the balance is no longer above the start,
    // the count ends early and UpdateMoneyDisplay() takes the text back.
    if (!isOver && animeStartMoney && *animeStartMoney < sm.money())
        showMoney(*animeStartMoney + (sm.money() - *animeStartMoney) * progress);
    else
        animeStartMoney.reset();

    if (!isOver && animeStartSMoney && *animeStartSMoney < sm.smoney()) {
        const float count = mix(static_cast<float>(*animeStartSMoney), static_cast<float>(sm.smoney()), progress);
        // The cast drops the fraction, so halfway from 10 to 13 shows 11.
        SubMoneyDisplay_MoneyText->setText(std::to_string(static_cast<int>(count)));
    } else {
        animeStartSMoney.reset();
    }

    if (isOver)
        animeSec.reset();
}

void stage1::SetPerSAnime() {
    const StatusManager& sm = StatusManager::Instance();
    // Keeps the rate under the old multiplier. With 200 a second and a bonus going from 1 to 3,
    // the count runs from 200 to 600 and passes 400 halfway.
    animeStartPerS = sm._PERSEC_MONEY * sm.curShowBonus;
    animeSec2 = 0.0f;
}

void stage1::stepPerSCountUp() {
    if (!animeSec2)
        return;
    const float progress = *animeSec2 += frameSeconds;
    const StatusManager& sm = StatusManager::Instance();
    // The last step writes nothing; clearing the timer lets UpdateMoneyDisplay() write the final
    // rate.
    if (progress >= 1.0f)
        animeSec2.reset();
    else
        showPerSecond(animeStartPerS + (sm._PERSEC_MONEY * sm.curShowBonus - animeStartPerS) * progress);
}

} // namespace kelp
