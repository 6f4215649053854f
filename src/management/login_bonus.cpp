/*
 * Runs the daily present from payment to the preview of the next one. ShowWindow works out the
 * day, and SetDay stores its data, pays it and records the day before any animation is built. A
 * finished video pays the same stored data again through RewordCallback. The first close button
 * fades over to the next day's page, and the second closes the pop. isPopAnimationNow is cleared
 * when each animation completes, and ShowNextDayWindow ignores presses while it is set.
 */
#include "management/login_bonus.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/sound_manager.h"
#include "frame/util.h"
#include "management/rewards.h"

namespace kelp {

namespace {

// Ties a type to what it pays and how it looks. The table below is indexed by the type's number,
// so its rows must keep the order of that enum; at() throws for a type beyond them.
struct Present {
    RewardKind kind;
    std::string_view picture;
    std::string_view name;
};

// By LogboData::type.
constexpr std::array<Present, 3> presents{{
    {RewardKind::SUB_MONEY, "smoneysIcon", "Heart Coin"},
    {RewardKind::CHICKET, "chicketIcon", "Capsule Ticket"},
    {RewardKind::SP_ROD, "spRodIcon", "Golden Rod"},
}};

// Wraps after the last day and treats zero or less as not started: 0 gives 1, 6 gives 7, and 7
// gives 1.
int dayAfter(int day) {
    return day < LogBoPop::daysInCycle ? std::max(day, 0) + 1 : 1;
}

std::string countText(std::int64_t amount) {
    return fmt::format("×{}", amount);
}

// Adds the mark and the texts to a sequence at one moment, so both pages share the effect. The
// mark travels 27 units while it fades in.
void reveal(Sequence& sequence, float time, const LogboPrize& prize) {
    sequence.at(time, fade(prize.Mark, 1.0f, 0.4f).from(0.0f))
        .at(time, moveY(prize.Mark, 57.8f, 0.4f).from(30.8f))
        .at(time, fade(prize.Texts, 1.0f, 0.4f).from(0.0f));
}

} // namespace

// Heart coins show no amount: it depends on the tanks of that day.
void LogboItem::SetInfo(const LogboData& data, bool isLarge) {
    const bool isRods = data.type == LogboData::GOLDEN_RODS;
    const bool hasCount = data.type != LogboData::HEART_COINS;
    const float largeY = isRods ? 23.34f : 17.7f;
    ItemImage->setSprite(presents.at(data.type).picture);
    // Rods stay at 0.6 even in the large cell; other pictures are drawn there at full scale.
    ItemImage->node().setScale(isLarge && !isRods ? 1.0f : 0.6f);
    // A picture without a count sits at 0; the others are shifted by an amount that depends on the
    // cell's size and, in the large one, on rods.
    ItemImage->node().setY(!hasCount ? 0.0f : isLarge ? largeY : 12.6f);
    CountItem->setShown(hasCount);
    CountText->setText(countText(data.iValue));
}

void LogboPrize::show(int day, const LogboData& data) const {
    const Present& present = presents.at(data.type);
    ItemImage->setSprite(present.picture);
    ItemText->setText(std::string(present.name));
    CountText->setText(countText(data.iValue));
    Gold->setShown(day == LogBoPop::daysInCycle);
}

void LogBoPop::setUp() {
    bindButton(ADButton, &LogBoPop::PlayReword);
    bindButton(CloseButton2, &LogBoPop::CloseWindow);
    for (int day = 1; day <= daysInCycle; ++day)
        Items.at(day - 1)->SetInfo(Pro::Instance().GetLogboData(day), day == daysInCycle);
}

void LogBoPop::ShowWindow() {
    // A refused opening must leave before SetDay, or the present would be paid again.
    if (!beginOpening())
        return;
    // The last day is read before SetDay overwrites it with the new one.
    SetDay(dayAfter(StatusManager::Instance().LastLogboDay()));
    SetPop(false);
    PopItems->show();
    PopItems2->hide();

    // SetDay must have run by now, since it sets `today`. Days count from 1 and cells from 0.
    const Handle<Node>& stamp = Items.at(today - 1)->GetMark;
    Sequence opening(*Pop);
    // The page passes -108 at 0.35 s and rests at 0.6 s. The prize appears from 0.7 to 1.1 s, and
    // the stamp lands from 1.7 to 2.0 s, when its sound plays.
    opening.at(0.0f, fade(BG, 1.0f, 0.6f).from(0.0f))
        .at(0.0f, fade(PopItems, 1.0f, 0.6f).from(0.0f))
        .at(0.0f, moveY(PopItems, -108.0f, 0.35f).from(-614.0f).onStart([] { playSE("LogboSE"); }))
        .at(0.35f, moveY(PopItems, 0.0f, 0.25f))
        .at(1.7f, fade(stamp, 1.0f, 0.1f).from(0.0f).linear())
        .at(1.7f, scale(stamp, 1.0f, 0.3f).from(1.3f).linear())
        .onComplete([this] {
            playSE("StampSE");
            isPopAnimationNow = false;
        });
    reveal(opening, 0.7f, TodayItem);
}

void LogBoPop::SetDay(int day) {
    // Stamps every day up to and including this one: day 3 marks cells 0, 1 and 2.
    for (int index = 0; const Handle<LogboItem>& cell : Items)
        cell->GetMark->setShown(index++ < day);
    today = day;
    data = Pro::Instance().GetLogboData(day);
    TodayItem.show(day, data);
    TodayItem.DayText->setText(fmt::format("Day {}", day));

    // Pays from `data`, which therefore has to be loaded above. Paying here means that closing the
    // pop without a video loses nothing.
    ApplyLogbo();
    StatusManager& sm = StatusManager::Instance();
    sm.SetLastLogboDay(day);
    sm.SetLogboFlg(0);
}

void LogBoPop::ApplyLogbo() const {
    grantReward(presents.at(data.type).kind, data.iValue);
}

void LogBoPop::SetPop(bool isTwice) {
    DefaultItem->setShown(!isTwice);
    TwiceItem->setShown(isTwice);
    TwiceMark->setShown(isTwice);
    TodayItem.root->setY(isTwice ? 62.31f : 278.1f);
    CloseButton->setPosition(isTwice ? Vec2{0.0f, -120.7f} : Vec2{162.6f, -276.0f});
}

void LogBoPop::PlayReword() {
    // The press itself pays nothing; the second payment waits for the callback.
    video.play("LoginBonus", [this] { RewordCallback(); });
}

void LogBoPop::RewordCallback() {
    SetPop(true);
    ApplyLogbo();
    // Only the text is doubled. `data` keeps the single amount, because each ApplyLogbo pays one
    // share; the product is computed in at least 64 bits.
    TodayItem.CountText->setText(countText(std::int64_t{2} * data.iValue));
}

void LogBoPop::ShowNextDayWindow() {
    // Sets the flag and tests its old value in one go, so a second press during the turn does
    // nothing.
    if (std::exchange(isPopAnimationNow, true))
        return;
    const int next = dayAfter(today);
    const LogboData tomorrow = Pro::Instance().GetLogboData(next);
    NextdayItem.show(next, tomorrow);
    NextdayItem.DayText->setText(fmt::format("Day {} Present", next));
    // Has to follow show(), which writes a number into the same text.
    if (tomorrow.type == LogboData::HEART_COINS)
        NextdayItem.CountText->setText("×???");

    PopItems2->show();
    Sequence turn(*Pop);
    // The old page is hidden only after its fade, so the two pages cross over for half a second
    // before the new prize appears.
    turn.at(0.0f, fade(PopItems, 0.0f, 0.5f).onComplete([this] { PopItems->hide(); }))
        .at(0.0f, fade(PopItems2, 1.0f, 0.5f).from(0.0f))
        .onComplete([this] { isPopAnimationNow = false; });
    reveal(turn, 0.5f, NextdayItem);
}

} // namespace kelp
