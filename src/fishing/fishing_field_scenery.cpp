// The sea, the sky and the boat.

#include "data/pro.h"
#include "engine/common.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_rod.h"
#include "fishing/golden_boot.h"
#include "frame/sound_manager.h"

#include <algorithm>

namespace kelp {

namespace {

// The sprites are "fishing_scenery_", "fishing_wave_back_", "fishing_wave_front_" and "fishing_clouds_" + these.
struct Scenery {
    // The name from Pro::GetFStageImgName(), by which SetStageImage() finds the row. Several rows
    // may share pictures, as the two rivers do.
    std::string_view imageName;
    std::string_view background;
    std::string_view waves;
    std::string_view clouds; // empty for a clear sky
};

constexpr Scenery sceneries[] = {
    {"普通の海_昼", "day", "day", "white"},
    {"普通の海_夕", "sunset", "sunset", "sunset"},
    {"普通の海_夜", "night", "night", ""},
    {"SP大きい川", "river", "day", "white"},
    {"賑やかな川_昼", "river", "day", "white"},
    {"SP暑い海", "tropical", "day", "white"},
    {"SP寒い海", "frozen", "frozen", "white"},
    {"SP虹の海", "rainbow", "rainbow", "rainbow"},
    {"SPおかしな海", "candy", "candy", "white"},
    {"SP雪ふる海", "snow", "day", ""},
    {"SPモノクロの海", "monochrome", "monochrome", "grey"},
    {"SP不思議な海", "strange", "strange", "white"},
};

// The boat reaches about 150 units to either side of the hook, so this keeps all of it on the stage, either way round.
constexpr float boatLimitX = 170.0f;
// Units per second: rowing from one limit to the other, 340 units, takes about 2.3 s.
constexpr float boatSpeed = 150.0f;

void keepSwaying(Node& wave, Vec2 there, Vec2 back) {
    Sequence(wave).append(moveTo(wave, there, 2.5f).linear()).append(moveTo(wave, back, 2.5f).linear()).loopForever();
}

} // namespace

void FishingFieldManager::onFirstFrame() {
    // The two waves sway against each other: while one goes left, the other goes right.
    keepSwaying(Nami1->node(), {29.0f, -260.0f}, {41.0f, -255.0f});
    keepSwaying(Nami2->node(), {0.0f, -260.0f}, {-10.0f, -260.0f});
    // By one width of their picture.
    play(moveTo(Clouds->node(), {-465.0f, 411.0f}, 20.0f).linear()).loopForever();
}

void FishingFieldManager::SetStageImage(int stageNo) {
    const std::string imageName = Pro::GetFStageImgName(stageNo);
    const auto scenery = std::ranges::find(sceneries, imageName, &Scenery::imageName);
    // An unknown name leaves the former scenery in place.
    if (scenery == std::end(sceneries))
        return;
    for (const Handle<Image>& background : BGSRs)
        background->setSprite(fmt::format("fishing_scenery_{}", scenery->background));
    Nami1->setSprite(fmt::format("fishing_wave_back_{}", scenery->waves));
    Nami2->setSprite(fmt::format("fishing_wave_front_{}", scenery->waves));
    Clouds->node().setShown(!scenery->clouds.empty());
    // A clear sky has no sprite name to set, so its clouds are just hidden.
    if (!scenery->clouds.empty())
        Clouds->setSprite(fmt::format("fishing_clouds_{}", scenery->clouds));
}

void FishingFieldManager::SetIsNight(bool isNightIn) {
    // Kept because the lights belong to the hook set of one rod; SetRodType() needs the value to
    // light the other.
    isNight = isNightIn;
    const Node& hookSet = fishingRod->GetActiveHookSet();
    hookSet.at("Hook/Light").setShown(isNight);
    hookSet.at("Line/White").setShown(isNight);
}

void FishingFieldManager::SetRodType(bool isGoldIn) {
    fishingRod->SetType(isGoldIn);
    // Has to follow the change of rod, as it works on the active hook set.
    SetIsNight(isNight);
    boots->IsGold = isGoldIn;
}

// ---- Rowing

void FishingFieldManager::SetBotMoveAnime2(bool toLeft) {
    StopBoatMoveAnime();
    const float target = toLeft ? -boatLimitX : boatLimitX;
    faceBoat(toLeft);
    // The time comes from the distance left, so the boat rows at the same speed wherever it
    // starts. On arrival the oar and the sound stop as well.
    boatAnimeSeq =
        Sequence(*this).append(moveX(Rod, target, std::abs(target - Rod->x()) / boatSpeed).linear()).onComplete([this] {
            StopBoatMoveAnime();
        });
    // Comes after StopBoatMoveAnime(), which would silence it.
    playSE("MoveSE", 30);
    SetOarAnime();
}

void FishingFieldManager::SetBoatMoveAnime() {
    StopBoatMoveAnime();
    const auto row = [this](float target, float duration) {
        // The side to face is decided when a leg starts, since the boat's x at that moment isn't
        // known while the sequence is being built.
        return moveX(Rod, target, duration).linear().onStart([this, target] { faceBoat(target < Rod->x()); });
    };
    // From the middle, the legs of 170, 340 and 170 units take 1, 2 and 1 s, an even 170 units per
    // second. Ending at 0 lets the loop go on without a jump.
    boatAnimeSeq = Sequence(*this)
                       .append(row(boatLimitX, 1.0f))
                       .append(row(-boatLimitX, 2.0f))
                       .append(row(0.0f, 1.0f))
                       .loopForever();
    SetOarAnime();
}

void FishingFieldManager::SetOarAnime() {
    // A stopped stroke can leave the oar half raised, so the new one starts from level.
    OrlRotateObj->setRotation(0.0f);
    oarAnimeSeq = Sequence(*this)
                      .append(rotateTo(OrlRotateObj, 33.0f, 0.6f).linear())
                      .append(rotateTo(OrlRotateObj, 0.0f, 0.4f).linear())
                      .loopForever();
}

// The boat turns about the hook, which hangs over the middle of the hull, so the hull and the hook stay where they are.
void FishingFieldManager::faceBoat(bool toLeft) {
    Boat->setScaleX(toLeft ? -1.0f : 1.0f);
}

void FishingFieldManager::FaceBoatRight() {
    faceBoat(false);
}

// Starting a new movement calls this first, so that two sequences never pull the boat at once.
// Lowering the hook and ending a cast call it too.
void FishingFieldManager::StopBoatMoveAnime() {
    boatAnimeSeq.kill();
    oarAnimeSeq.kill();
    SoundManager::Instance().stopSE("MoveSE");
}

} // namespace kelp
