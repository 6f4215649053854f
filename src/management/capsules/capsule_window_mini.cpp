// The mini machine: its plays, prizes and cool-down.

#include "management/capsules/capsule_window.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "frame/util.h"
#include "management/capsules/draws.h"
#include "management/rewards.h"

namespace kelp {

namespace {

// What a prize grants, its cell in the "gatya" sheet and its name in the log. The table is indexed
// by the enum's value, so its order must follow MiniPrize.
struct PrizeDetails {
    RewardKind reward;
    const char* cell;
    const char* logName;
};

// By MiniPrize.
constexpr std::array<PrizeDetails, 3> prizes{{
    {RewardKind::CHICKET, "gatyaticket", "チケット"},
    {RewardKind::SUB_MONEY, "heart", "ハートコイン"},
    {RewardKind::SP_ROD, "gatya_金つり", "金つり"},
}};

std::string playsLeftText() {
    return fmt::format("<color=#F42867>{}</color> left", StatusManager::Instance().gachaCnt());
}

} // namespace

void GachaPop::RefleshMiniGacha() {
    isMiniEmpty = StatusManager::Instance().gachaCnt() == 0;
    // This ignores the chosen tab. On opening, DispChange runs later and sorts that out.
    for (const Handle<Node>& sign : {MiniGacha_WaitUI, Hontai_Wait, PlayButton_UnSelImg})
        sign->setShown(isMiniEmpty);
    MiniGacha_CountText->node().setShown(!isMiniEmpty);
    if (!isMiniEmpty) {
        // The refill can come while the other tab is chosen, and DispChange does not run then.
        MiniGacha_ExpText->hide();
        MiniGacha_CountText->setText(playsLeftText());
    }
}

void GachaPop::startMiniPlay() {
    StatusManager& sm = StatusManager::Instance();
    // Plays are refused while testHouchiCnt is above 0, unless TIME_ONLY_TEST is set.
    const bool isSimulatingAbsence = Pro::TIME_ONLY_TEST == 0 && sm.testHouchiCnt() > 0;
    if (isSimulatingAbsence || ssRoot_Mini->isPlaying() || sm.gachaCnt() < 1)
        return;
    Hontai->hide();
    Hontai_Anime->show();
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::DAILY_MINI_GACHA);
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::MINI_GACHA);
    // This chooses the capsule's picture, so it runs before the animation starts.
    playMini();
    ssRoot_Mini->play();
    isPlaying = true;
    // The caption and isMiniEmpty stay as they were until the animation is over, so the last play
    // does not start a refill halfway.
    sm.setGachaCnt(sm.gachaCnt() - 1);
    dismissExplanation(*Mini_ExpImg);
}

void GachaPop::playMini() {
    const MiniPrize prize = miniPrizeFor(randomFloat());
    const auto index = static_cast<std::size_t>(prize);
    const PrizeDetails& details = prizes.at(index);
    // At 0.5 hearts per second this gives 60. The other prizes come one at a time.
    const float twoMinutesOfHearts = StatusManager::Instance().getPERSEC_S() * 2.0f * 60.0f;
    const int amount = prize == MiniPrize::HeartCoins ? wholeAmount(twoMinutesOfHearts) : 1;
    MiniResultObj->hide();
    constexpr std::string_view capsulePart = "gatyaticket";
    logDebug("playmini{},{}", capsulePart, details.cell);
    // The reward is granted at the press, and the caption only reports it later.
    grantReward(details.reward, amount);
    logDebug("ミニガチャ：{}", details.logName);

    ssRoot_Mini->setPartCell(capsulePart, ssRoot_Mini->cell("gatya", details.cell));
    MiniResultCnt->setText(fmt::format("× {}\nGET!", amount));
    for (std::size_t i = 0; i < MiniResultImgs.size(); ++i)
        MiniResultImgs[i]->setShown(i == index);
}

// While the window is closed, the floor refills the machine.
void GachaPop::stepCoolDown() {
    constexpr float gaugeTravel = -95.0f;
    StatusManager& sm = StatusManager::Instance();
    const std::int64_t left = sm.GachaCoolTime();
    if (isMiniEmpty && left > 0) {
        // The gauge starts at 0 with the whole time left, stands at -47.5 halfway and would end at
        // -95.
        MiniGacha_RGuage->setX((Pro::MINI_COOL_TIME - static_cast<float>(left)) / Pro::MINI_COOL_TIME * gaugeTravel);
        MiniGacha_TimeText->setText(MyUtil::MSecToMMSS(left));
    } else if (isMiniEmpty) {
        // The refresh clears isMiniEmpty, so the refill happens once.
        sm.setGachaCnt(Pro::MINI_FULL_CNT);
        RefleshMiniGacha();
    }

    if (isWaitPlay && !ssRoot_MiniWait->isPlaying()) {
        isWaitPlay = false;
        // The animation stands still behind the other tab, so the machine may have been refilled by now.
        Hontai_Wait->setShown(isMiniEmpty);
        Hontai_WaitAnime->hide();
    }
}

// Once the animation is over this runs on every frame until the caption has gone, so the cool-down counts from then.
void GachaPop::stepMiniPlay() {
    if (ssRoot_Mini->isPlaying())
        return;
    ssRoot_Mini->rewind();
    Hontai->show();
    Hontai_Anime->hide();

    StatusManager& sm = StatusManager::Instance();
    RefleshMiniGacha();
    if (isMiniEmpty) {
        // The time must be set in the same frame in which isMiniEmpty turns true, or stepCoolDown
        // could find none left on the next one and refill the machine at once.
        sm.SetGachaCoolTime(static_cast<int>(Pro::MINI_COOL_TIME));
        // The refresh has just shown the still sign, and the animation takes its place.
        Hontai_Wait->hide();
        Hontai_WaitAnime->show();
        ssRoot_MiniWait->play();
        isWaitPlay = true;
    }
    StartMiniResultAnime();
}

void GachaPop::StartMiniResultAnime() {
    // The caller comes back on every frame, and a new sequence each time would keep the caption
    // from ever fading.
    if (seq.isPlaying())
        return;
    logDebug("StartMiniResultAnime()");
    MiniResultObj->show();
    MiniResultObj->setAlpha(1.0f);
    seq = Sequence(*this).at(0.5f, fade(MiniResultObj, 0.0f, 0.1f).linear()).onComplete([this] {
        // The play ends 0.6 seconds after the caption appears. The prize may have been a ticket,
        // so the count is shown anew.
        isPlaying = false;
        showTicketCount();
    });
}

} // namespace kelp
