// The hook's way down and up, and the catch's way into the bucket.

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/input/box_trigger.h"
#include "fishing/catch_booking.h"
#include "fishing/field_effects.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_rod.h"
#include "fishing/golden_boot.h"
#include "frame/sound_manager.h"
#include "ui/layers.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace kelp {

namespace {

// The line's length is its y scale: 1 at rest.
constexpr float fullLine = 55.0f;
constexpr float sinkTime = 2.5f;
constexpr float riseTime = 4.0f;
// Heights of the hook below the rod's tip.
constexpr float splashY = -100.0f;
// Reached at a line scale of about 12.2, roughly half a second after the hook sets off.
constexpr float countingY = -200.0f;

// Beyond so many animals on the hook, a bite holds only by chance.
constexpr std::size_t sureHits = 4;
// Tested from the fifth animal on, and only from game version 2.
constexpr float holdChance = 0.7f;

struct BucketPlace {
    Vec2 at;
    float angle;
};

// Counts 0 to 80 have places of their own; all later ones share the last.
constexpr int bucketPlaces = 82;

// The first animals line the rim; the others pile up on them in rows of six, leaning outward.
BucketPlace bucketPlace(int count) {
    constexpr BucketPlace rim[] = {{{14.279f, 0.48375f}, 291.38f}, {{43.348f, 2.31075f}, 296.71f},
                                   {{-15.59f, 0.483f}, 314.99f},   {{115.97f, 13.23525f}, 29.7f},
                                   {{82.353f, 7.77f}, 35.86f},     {{120.263f, 27.8535f}, 42.79f},
                                   {{85.41f, 22.092f}, 43.86f},    {{102.405f, 38.895f}, 59.57f}};
    if (count < std::ssize(rim))
        return rim[count];
    if (count >= bucketPlaces - 1)
        return {{-28.344f, 261.579f}, 277.3f};

    // Count 8 starts the pile at (20, 24) with angle 305. Count 9 takes the next column with a
    // wobble of 0.68: about (-0.5, 27.3) and angle 321. The sine makes the pile look random, yet a
    // given count always gets the same place.
    constexpr float columns[] = {20.0f, -10.0f, 50.0f, 4.0f, 98.0f, 70.0f};
    const auto piled = static_cast<std::size_t>(count) - std::size(rim);
    const float wobble = std::sin(static_cast<float>(piled) * 2.4f);
    const float x = columns[piled % std::size(columns)] + 14.0f * wobble;
    return {{x, 24.0f + 3.3f * static_cast<float>(piled)}, (x < 45.0f ? 305.0f : 45.0f) + 24.0f * wobble};
}

// The fewest and the most animals that a real cast brings up.
std::pair<int, int> usualCatch(int levelDiff) {
    // Indexed by the level difference, which must already be limited: 7 gives 4 to 6 animals, and
    // at() throws on anything outside the table.
    constexpr std::array<std::pair<int, int>, Pro::FISHING_LEVEL_DIFF_MAX2 + 1> ranges{
        {{2, 3}, {2, 3}, {3, 4}, {3, 4}, {3, 4}, {3, 5}, {3, 5}, {4, 6}, {4, 6}, {5, 7}, {5, 7}}};
    return ranges.at(static_cast<std::size_t>(levelDiff));
}

} // namespace

void FishingFieldManager::StartFishing() {
    // Repeated calls change nothing until ResetStat() clears the handles. The reel methods use
    // these handles unchecked, so this has to run before them.
    if (HookSet_Hook)
        return;
    const Node& hookSet = fishingRod->GetActiveHookSet();
    HookSet_Line = hookSet.at("Line");
    HookSet_Hook = hookSet.at("Hook");
    boots->HookTrans = HookSet_Hook;
    boots->ResetStat();
}

// Clearing the handles lets the next StartFishing() take the hook of whichever rod is then in use.
// The lists hold just handles, so the animals stay in the bucket, and totalFishNum keeps counting
// them.
void FishingFieldManager::ResetStat() {
    HookSet_Line = nullptr;
    HookSet_Hook = nullptr;
    hitFishTypes.clear();
    hitFishes.clear();
    isStarted = false;
    StopBoatMoveAnime();
}

// ---- The reel

void FishingFieldManager::StartReelDown() {
    StopBoatMoveAnime();
    // Nothing bites on the way down; StartReelUp() switches the trigger on again if the hook is
    // deep enough.
    HookSet_Hook->get<BoxTrigger>().setEnabled(false);
    startSEPlayed = false;
    play(reelTo(fullLine, sinkTime)).onComplete([this] { isReelMoving = false; });
}

void FishingFieldManager::StartReelUp() {
    // Heights below the tip are negative, so this means at or below the mark. A shallower hook
    // comes up with its trigger still off, uses no rod and catches nothing.
    if (HookSet_Hook->y() <= countingY) {
        isStarted = true;
        RodUsed.raise();
        for (const Handle<FishF>& fish : fishes)
            fish->FishingStart();
        HookSet_Hook->get<BoxTrigger>().setEnabled(true);
    }
    // The time shrinks with the line, so the hook rises at one speed: 4 s from the full 55, 2 s
    // from 27.5.
    play(reelTo(1.0f, HookSet_Line->scale().y / fullLine * riseTime)).onComplete([this] { StartToBacketAnime(); });
}

Tween FishingFieldManager::reelTo(float length, float duration) {
    // Two tweens would fight over the line's scale. Stopping the old one lets StartReelUp() cut a
    // descent short.
    killTweens(HookSet_Line);
    isReelMoving = true;
    return scaleY(HookSet_Line, length, duration).linear().onUpdate([this] { followLine(); });
}

void FishingFieldManager::followLine() {
    // The hook isn't scaled with the line but moved to its end: 9.74 below the tip at scale 1,
    // 927.74 below at 55. This runs on each update of the reel and needs the hook's handle, so
    // ResetStat() must wait until the reel is done.
    HookSet_Hook->setY((HookSet_Line->scale().y - 1.0f) * -17.0f - 9.739995f);
    const Vec2 hook = HookSet_Hook->worldPosition();
    // The flag is set only once the depth is reached, so the sound plays once per cast.
    if (HookSet_Hook->y() < splashY && !std::exchange(startSEPlayed, true))
        playSE("FishingSE1");

    const bool isUnder = hook.y < seaLevel;
    // True on crossing the surface either way, so the hook splashes going in and coming out.
    if (std::exchange(isHookInWater, isUnder) != isUnder)
        showSplash(node(), hook.x);
    if (hook.y < seaLevel - 50.0f && frameCount() % 6 == 0)
        showBubble(node(), hook);
}

// ---- The catch

void FishingFieldManager::SetHit(int fishFID, int fishType) {
    if (fishFID < 0 || fishFID >= std::ssize(fishes)) {
        logDebug("SetHit 範囲外");
        return;
    }
    // A bite that doesn't hold leaves before anything has changed, and the animal stays in the
    // field.
    if (StatusManager::Instance().GameVer() >= 2 && hitFishes.size() >= sureHits && randomFloat() > holdChance)
        return;

    // They hang in pairs.
    const int count = static_cast<int>(hitFishes.size());
    // Animals 0 and 1 hang at the hook itself, 2 and 3 are 25 units lower, and the two of a pair
    // turn to opposite sides.
    const int pair = count / 2;
    FishF& fish = *fishes[static_cast<std::size_t>(fishFID)];
    // Makes the animal rise with the hook, and the changed parent tells SetFish() that the slot
    // needs a new one.
    fish.node().setParent(*HookSet_Hook);
    fish.node().setPosition({0.0f, -25.0f * static_cast<float>(pair)});
    fish.SetSG(layer::BG, count + 40);
    fish.SetHit(count % 2 == 0);
    hitFishTypes.push_back(fishType);
    hitFishes.emplace_back(fish);
    showBite(node(), HookSet_Hook->worldPosition());
}

void FishingFieldManager::StartToBacketAnime() {
    // Nothing more can bite, whatever swings past.
    HookSet_Hook->get<BoxTrigger>().setEnabled(false);
    // With no catch there is no animation to wait for, so the reel counts as finished at once.
    if (hitFishes.empty()) {
        isReelMoving = false;
        return;
    }

    Node& rod = fishingRod->ActiveType();
    Sequence sequence(*this);
    sequence.at(0.0f, rotateTo(rod, 45.0f, 0.26f)).at(0.6f, rotateTo(rod, 0.0f, 0.26f));
    for (int index = 0; const Handle<FishF>& fish : hitFishes)
        dropIntoBucket(sequence, *fish, index++);
    sequence.onComplete([this] { isReelMoving = false; });
    // Added after the loop, because dropIntoBucket() adds the index to the old total: with 10 in
    // the bucket, a catch of three takes places 10, 11 and 12.
    totalFishNum += static_cast<int>(hitFishes.size());
}

void FishingFieldManager::dropIntoBucket(Sequence& sequence, FishF& fish, int index) {
    const int count = totalFishNum + index;
    const BucketPlace place = bucketPlace(count);
    const int order = count < bucketPlaces ? bucketPlaces - 1 - index : 0;

    Node& body = fish.node();
    fish.GetFishSR().flipY = true;
    fish.SetStop();
    body.setRotation(90.0f);

    // Runs once the animal has faded out, so its jump to 100 units above its place is not seen. By
    // then this function has returned, hence the copies of place and order.
    const auto holdOverBucket = [this, &fish, place, order] {
        fish.node().setParent(*Bucket_Back);
        fish.node().setRotation(place.angle);
        fish.node().setPosition(place.at + Vec2{0.0f, 100.0f});
        fish.GetFishSR().flipY = false;
        fish.SetImageToCenterPos();
        fish.SetSG(layer::BG, order);
    };
    // The first falls at 0.5 s, after the fade of 0.26 s, and the others follow 0.15 s apart.
    const float dropTime = 0.5f + 0.15f * static_cast<float>(index);
    sequence.at(0.0f, fade(body, 0.0f, 0.26f).onComplete(holdOverBucket))
        .at(dropTime, moveY(body, place.at.y, 0.5f))
        .at(dropTime, fade(body, 1.0f, 0.1f).onComplete([] { playSE("FishingSE2"); }));
}

// ---- Simulation

void FishingFieldManager::TestFishing(int /*stageNo*/, int stageLevel, int fishingLevel) {
    fishNum = activeSlots(fishingLevel - stageLevel);
    const int levelDiff =
        std::clamp(fishingLevel - stageLevel, Pro::FISHING_LEVEL_DIFF_MIN, Pro::FISHING_LEVEL_DIFF_MAX2);
    const auto [fewest, most] = usualCatch(levelDiff);
    logDebug("countMax {} {} {}", most, fewest, levelDiff);
    const int wanted = randomInt(fewest, most);

    std::vector<FishF*> candidates;
    // Inactive slots and wary animals can't be caught in a real cast either, so they are left out.
    for (const Handle<FishF>& fish : fishes)
        if (fish->fishFID < fishNum && !fish->IsNonHit())
            candidates.push_back(fish.get());

    const auto slotsOf = [](const std::vector<FishF*>& animals) {
        std::vector<int> slots;
        slots.reserve(animals.size());
        for (const FishF* fish : animals)
            slots.push_back(fish->fishFID);
        return slots;
    };
    const std::vector<int> candidateSlots = slotsOf(candidates);

    // A player aims for one new animal, and takes the others as they come.
    const bool takesAll = std::ssize(candidates) <= wanted;
    bool hasNewAnimal = false;
    std::vector<FishF*> chosen;
    while (!candidates.empty() && std::ssize(hitFishTypes) < wanted) {
        FishF* const fish = randomEntry(candidates);
        const bool isAimedAt = !hasNewAnimal && !isOwned(fish->GetFishType());
        // A roll above the animal's level difference passes it over for now; it remains a
        // candidate for a later round.
        if (!takesAll && !isAimedAt && randomBelow(Pro::FISHING_LEVEL_DIFF_MAX2 + 1) > fish->LevelDiff())
            continue;
        hasNewAnimal |= isAimedAt;
        hitFishTypes.push_back(fish->GetFishType());
        // There is no bucket animation here. The state alone marks the slot, so that a remake
        // draws a new animal for it.
        fish->SetState(FishF::FISH_F_STATE::STOP);
        // Keeps an animal from being picked twice and brings the loop to its end when all are
        // taken.
        std::erase(candidates, fish);
        chosen.push_back(fish);
    }
    logDebug("test1 {} -> {}", fmt::join(candidateSlots, ","), fmt::join(slotsOf(chosen), ","));
    logDebug("TestFishing {} {}", levelDiff * 0.65 / 10 + 0.35, hitFishTypes.size());
}

} // namespace kelp
