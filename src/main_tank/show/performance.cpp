/*
 * Runs the show's timetable and dresses its animations with the animals drawn for it. StartShow()
 * draws a cast, paints it into the scenes and resets the clock; the step then starts the acts one
 * after another as their times come. Each act shows one scene and launches the heart pattern of
 * the same number. Painting goes through a table from animal ids to cells, and keys in the
 * parade's animation swap the cells of one more little fish.
 */
#include "main_tank/show/performance.h"

#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "main_tank/show/hearts.h"
#include "main_tank/show/item_bubble.h"

namespace kelp {

namespace {

// Used as indices into ssRootAnimes, so the order must be that in which the scenes are built.
enum SceneIndex : std::size_t { Parade, Carousel, Finale };

// An act's place in the table below is also the number of its heart pattern, so moving an act
// changes its hearts.
struct Act {
    float startTime;
    SceneIndex scene;
    // -1 mirrors the scene.
    float side;
};

// The times count from StartShow() and have to rise, because the step looks only at the next act.
// The parade runs twice, the second time mirrored.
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

// The number of each small-tank animal's two cells in the fish sheets of show_parade_cast.anim, by id.
// clang-format off
constexpr std::array<int, 201> toAnimeNo{
      0,  12,   5,  18,  68,  14,  73,   2,  48,  43,  37,  79,  32,  22,  38,   8,  29,  21,  56,  55,
     93,  34,  87,  66,  64,  35,  39,  83,  61,  19,  15,  76,  10,  94,  17,  51,  65,  27,  97,  49,
     80,  71,  99,   0,   7,   3,  16,  20,  63,  90,   4,  45,  11,  50,  95,  59,  62,   1,  26,  88,
     75,  82,  42,  28,  72,  31,   9,  36,  98,  25,  78,  77,  23,  81,  60,  54,  52,  53,  13,  69,
     40,  44,  70,  58,  89,   6,  96, 100,  67,  86, 102,  84,  33,  24,  41, 103,  91,  30,  92,  85,
     47, 167, 188, 182, 170, 104, 153, 202, 158, 106, 112, 134, 109, 154, 151, 176, 120, 201, 179, 130,
    135, 194, 107, 195, 122, 139, 200, 189, 148, 178, 143, 110, 192, 162, 169, 141, 132, 108, 174, 187,
    131, 193, 105, 125, 157, 114, 155, 156, 123, 113, 136, 126, 116, 124, 138, 164, 128, 185, 147, 203,
    137, 172, 171, 165, 196, 118, 198, 129, 199, 150, 180, 173, 146, 144, 197, 111, 159, 121, 117, 168,
    127, 145, 149, 177, 184, 119, 186, 166, 115, 175, 142, 161, 163, 183, 140, 133, 181, 160, 191, 190,
    152,
};
// clang-format on

// The parts of show_parade_cast.anim: each row has a variant for small fish and one for medium fish.
struct RowVariant {
    // A medium row has only the first.
    std::array<std::string_view, 3> fish;
    // Shown and hidden together with the fish of its variant.
    std::string_view wake;
};

struct Row {
    RowVariant small;
    RowVariant medium;
};

// In the order of cast.rows. A medium variant names one fish and leaves two empty names, which
// dressCast() skips.
constexpr Row rowParts[] = {
    {{{"上_小魚1匹目", "上_小魚2匹目", "上_小魚3匹目"}, "上_小魚泡"}, {{"上_中魚"}, "上_中魚泡"}},
    {{{"中_小魚_1匹目_1", "中_小魚_1匹目_2", "中_小魚_1匹目_3"}, "中_小魚泡_1"}, {{"中_中魚_1"}, "中_中魚泡_1"}},
    {{{"下_小魚_1匹目", "下_小魚_2匹目", "下_小魚_3匹目"}, "下_小魚泡"}, {{"下_中魚"}, "下_中魚泡"}},
};
// In the order of cast.rings.
constexpr std::string_view ringParts[] = {"inner_ring", "outer_ring"};
constexpr std::string_view ridersPart = "show_awa_3_anime_1";

// The numbered columns of bubbles in a scene's effects that give way to the hearts.
struct HiddenBubbles {
    SceneIndex scene;
    std::string_view stem;
    // Each character is one column's number, added to the stem, so "12345" hides five parts.
    std::string_view numbers;
};

constexpr HiddenBubbles hiddenBubbles[] = {
    {Parade, "ショー_アニメ_泡_タップ用効果_anime_", "1234678"},
    {Carousel, "ショー_アニメ_泡_タップ用効果_anime_", "12345"},
    {Finale, "ショー_アニメ3_泡_タップ用_anime_", "1"},
};

} // namespace

void ShowAnimeController::onWake() {
    ssRootAnime1_Sub1->keyReached.subscribe(this, &ShowAnimeController::callbackUserData_MiniFish);
    // Done once for the whole life of the players, not for each show.
    for (const auto& [scene, stem, numbers] : hiddenBubbles)
        for (const char number : numbers)
            ssRootAnimes[scene].effects->setPartHidden(std::string(stem) + number, true);
}

void ShowAnimeController::StartShow() {
    // A show that is still running is ended first, so that a restart begins from hidden scenes.
    StopShow();
    cast = ShowCast::draw();
    // Reads the cast, so it must follow the draw.
    dressCast();
    for (const auto& background : ssRootBGs)
        background->play();
    // Waits on its first frame, and hidden if the cast has no whale, until the first act plays it.
    ssRootKujira->rewind();
    ssRootKujira->node().setShown(cast.hasWhale);
    Bubble->renew();
    showSeqTime = 0.0f;
    showSeqIndex = 0;
    isRunning = true;
}

void ShowAnimeController::StopShow() {
    // Stopping twice, or before any show, does nothing. Hearts still afloat are not called back
    // and finish their paths.
    if (!std::exchange(isRunning, false))
        return;
    for (const auto& background : ssRootBGs)
        background->stop();
    for (const Scene& scene : ssRootAnimes)
        scene.root->hide();
    Bubble->stopDrifting();
}

void ShowAnimeController::dressCast() {
    // mainIndex counts from 1: 1 gives the first name and 35 the last. With 0 or 36, at() throws.
    const std::string lead = fmt::format(":{}", animeNames.at(static_cast<std::size_t>(cast.mainIndex - 1)));
    for (const Scene& scene : ssRootAnimes)
        scene.lead->setPartInstance("主役1", lead);

    // Shows or hides one variant of a row and paints its fish. The animal is painted even into the
    // hidden variant, which does no harm to what is seen.
    const auto dressRow = [this](const RowVariant& row, int animal, bool isCast) {
        ssRootAnime1_Sub1->setPartHidden(row.wake, !isCast);
        for (const std::string_view fish : row.fish) {
            if (fish.empty())
                continue;
            ssRootAnime1_Sub1->setPartHidden(fish, !isCast);
            paint(*ssRootAnime1_Sub1, fish, animal);
        }
    };
    // Both variants are set each time, since the player keeps what the last show hid: a row that
    // was small and is now medium must lose its small fish.
    for (std::size_t i = 0; i < cast.rows.size(); ++i) {
        const bool isMedium = ShowCast::isMedium(cast.rows[i]);
        dressRow(rowParts[i].small, cast.rows[i], !isMedium);
        dressRow(rowParts[i].medium, cast.rows[i], isMedium);
    }

    AnimationPlayer& carousel = *ssRootAnimes[Carousel].effects;
    for (std::size_t i = 0; i < cast.rings.size(); ++i)
        paint(carousel, ringParts[i], cast.rings[i]);
    // The riders are optional. The part is hidden without them, and the value is read only when
    // there is one.
    carousel.setPartHidden(ridersPart, !cast.riders);
    if (cast.riders)
        paint(carousel, ridersPart, *cast.riders);
}

// Every fish inside `slot` becomes that small-tank animal.
void ShowAnimeController::paint(AnimationPlayer& player, std::string_view slot, int animal) const {
    // Id 4 gives 68 and so sheet fish_2, id 101 gives 167 and so fish_3. An id outside the table
    // throws.
    const int number = toAnimeNo.at(static_cast<std::size_t>(animal));
    const std::string_view sheet = number <= 40 ? "fish_s" : number <= 100 ? "fish_2" : "fish_3";
    // A fish has two cells, a and b. Their names start with fish_s on every sheet, with at least
    // two digits: id 2 gives number 5, hence fish_s_05a and fish_s_05b. The cells come from the
    // parade's player, even when the carousel is painted.
    for (const char frame : {'a', 'b'})
        player.setPartCell(fmt::format("{}/{}", slot, frame),
                           ssRootAnime1_Sub1->cell(sheet, fmt::format("fish_s_{:02}{}", number, frame)));
}

void ShowAnimeController::onStep() {
    // After the last act the clock stands still, but the show counts as running until StopShow().
    if (!isRunning || showSeqIndex == std::size(acts))
        return;
    showSeqTime += frameSeconds;
    // The index moves on as the act starts, so no act is played twice. One step starts at most one
    // act.
    if (showSeqTime >= acts[showSeqIndex].startTime)
        playAct(showSeqIndex++);
}

void ShowAnimeController::playAct(std::size_t index) {
    const Act& act = acts[index];
    const Scene& playing = ssRootAnimes[act.scene];
    // Leaves just this act's scene visible.
    for (const Scene& scene : ssRootAnimes)
        scene.root->setShown(&scene == &playing);
    // Set for each act, because the parade's root still has the side of its last use.
    playing.root->setScaleX(act.side);
    playing.lead->play(1);
    playing.effects->play(1);
    // The cast has its own player, which the lead and the effects do not start.
    if (act.scene == Parade)
        ssRootAnime1_Sub1->play(1);
    // The whale passes only in the first act; the second parade goes without it.
    if (index == 0 && cast.hasWhale)
        ssRootKujira->play(1);
    StartBubbleAnime(static_cast<int>(index));
}

void ShowAnimeController::StartBubbleAnime(int type) {
    bubbleCtrl->StartAnimation(type);
}

// The parade's keys beat the tail of the little fish that hurries after it.
void ShowAnimeController::callbackUserData_MiniFish(const std::string& userData) {
    // A key with "type1" sets cell a, one with "type2" cell b, and other keys change nothing. If
    // both words occur, the first wins.
    const bool isFirst = userData.find("type1") != std::string::npos;
    if (isFirst || userData.find("type2") != std::string::npos)
        ssRootAnime1_Sub1->setPartCell("show_fish1_mini",
                                       ssRootAnime1_Sub1->cell("fish_s", isFirst ? "fish_s_40a" : "fish_s_40b"));
}

} // namespace kelp
