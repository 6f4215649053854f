#include "main_tank/show/performance.h"

#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "main_tank/show/hearts.h"
#include "main_tank/show/item_bubble.h"

namespace kelp {

namespace {

enum SceneIndex : std::size_t { Parade, Carousel, Finale };

struct Act {
    float startTime;
    SceneIndex scene;
    // -1 mirrors the scene.
    float side;
};

constexpr Act acts[] = {{0.8f, Parade, 1}, {10.4f, Parade, -1}, {20.0f, Carousel, 1}, {27.8f, Finale, 1}};

// The animations of show_leads.anim, by main-tank animal.
// clang-format off
constexpr std::array<std::string_view, 35> animeNames{
    "イルカ", "マンタ", "コウテイペンギン_親", "コウテイペンギン_子", "デバスズメダイ",
    "ラッコ", "アザラシ", "クジラ", "アシカ", "カジキ",
    "ベルーガ", "ヒメツバメウオ", "オオメジロザメ", "シャチ", "アデリーペンギン_親",
    "アデリーペンギン_子", "ジンベエザメ", "ベタ", "リュウグウノツカイ", "ジェリービーンテトラ",
    "オサガメ_親", "タイガークイーン", "オサガメ_子", "ヨスジフエダイ", "カモノハシ",
    "オグロクロユリハゼ", "アザラシベビー", "プリステラ", "ホホジロザメ", "クマササハナムロ",
    "マッコウクジラ", "カクレナイクマノミ", "セイウチ", "イトヒキテンジクダイ", "ミッシー",
};
// clang-format on

// The parts of show_parade_cast.anim: each row has a variant for small fish and one for a medium fish.
struct Row {
    std::string_view small;
    std::string_view medium;
};

constexpr Row rowParts[] = {{"上_小魚", "上_中魚"}, {"中_小魚", "中_中魚"}, {"下_小魚", "下_中魚"}};
constexpr std::string_view ringParts[] = {"inner_ring", "outer_ring"};
constexpr std::string_view ridersPart = "show_awa_3_anime_1";

// The small-tank animal that hurries after every parade.
constexpr int straggler = 80;

// A few animals have only one frame.
Sprite frameOf(int animal, bool isSecond) {
    const auto names = Pro::Instance().GetFishSpriteNames(animal);
    return Sprite::named(names.at(isSecond && names.size() > 1 ? 1 : 0));
}

// Every fish inside `slot` becomes that animal.
void paint(AnimationPlayer& player, std::string_view slot, int animal) {
    player.setPartCell(fmt::format("{}/a", slot), frameOf(animal, false));
    player.setPartCell(fmt::format("{}/b", slot), frameOf(animal, true));
}

} // namespace

void ShowAnimeController::onWake() {
    ssRootAnime1_Sub1->keyReached.subscribe(this, &ShowAnimeController::callbackUserData_MiniFish);
}

void ShowAnimeController::StartShow() {
    StopShow();
    cast = ShowCast::draw();
    dressCast();
    for (const auto& background : ssRootBGs)
        background->play();
    ssRootKujira->rewind();
    ssRootKujira->node().setShown(cast.hasWhale);
    Bubble->renew();
    showSeqTime = 0.0f;
    showSeqIndex = 0;
    isRunning = true;
}

void ShowAnimeController::StopShow() {
    if (!std::exchange(isRunning, false))
        return;
    for (const auto& background : ssRootBGs)
        background->stop();
    for (const Scene& scene : ssRootAnimes)
        scene.root->hide();
    Bubble->stopDrifting();
}

void ShowAnimeController::dressCast() {
    const std::string lead = fmt::format(":{}", animeNames.at(static_cast<std::size_t>(cast.mainIndex - 1)));
    for (const Scene& scene : ssRootAnimes)
        scene.lead->setPartInstance("主役1", lead);

    for (std::size_t i = 0; i < cast.rows.size(); ++i) {
        const bool isMedium = ShowCast::isMedium(cast.rows[i]);
        ssRootAnime1_Sub1->setPartHidden(rowParts[i].small, isMedium);
        ssRootAnime1_Sub1->setPartHidden(rowParts[i].medium, !isMedium);
        paint(*ssRootAnime1_Sub1, isMedium ? rowParts[i].medium : rowParts[i].small, cast.rows[i]);
    }

    AnimationPlayer& carousel = *ssRootAnimes[Carousel].effects;
    for (std::size_t i = 0; i < cast.rings.size(); ++i)
        paint(carousel, ringParts[i], cast.rings[i]);
    carousel.setPartHidden(ridersPart, !cast.riders);
    if (cast.riders)
        paint(carousel, ridersPart, *cast.riders);
}

void ShowAnimeController::onStep() {
    if (!isRunning || showSeqIndex == std::size(acts))
        return;
    showSeqTime += frameSeconds;
    if (showSeqTime >= acts[showSeqIndex].startTime)
        playAct(showSeqIndex++);
}

void ShowAnimeController::playAct(std::size_t index) {
    const Act& act = acts[index];
    const Scene& playing = ssRootAnimes[act.scene];
    for (const Scene& scene : ssRootAnimes)
        scene.root->setShown(&scene == &playing);
    playing.root->setScaleX(act.side);
    playing.lead->play(1);
    playing.effects->play(1);
    if (act.scene == Parade)
        ssRootAnime1_Sub1->play(1);
    if (index == 0 && cast.hasWhale)
        ssRootKujira->play(1);
    StartBubbleAnime(static_cast<int>(index));
}

void ShowAnimeController::StartBubbleAnime(int type) {
    bubbleCtrl->StartAnimation(type);
}

// The parade's keys beat the straggler's tail.
void ShowAnimeController::callbackUserData_MiniFish(const std::string& userData) {
    const bool isFirst = userData.find("type1") != std::string::npos;
    if (isFirst || userData.find("type2") != std::string::npos)
        ssRootAnime1_Sub1->setPartCell("show_fish1_mini", frameOf(straggler, !isFirst));
}

} // namespace kelp
