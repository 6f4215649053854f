#pragma once

#include "engine/scene/node.h"
#include "fishing/field_animal.h"

#include <array>
#include <map>

namespace kelp {

class Boots;
class FishingRod;

// The playing field of the fishing scene: the scenery, the boat, twelve slots of animals and the hook that goes down
// among them. FishingScene tells it when to do what, and books what it brings up.
//
// `fishingLevel` is always the effective level, with the golden rod's bonus; `curPlayCnt` is the scene's counter.
class FishingFieldManager : public Component {
public:
    static constexpr int FISH_NUM_MAX = 12;
    using AnimalList = std::array<int, FISH_NUM_MAX>;

    // Hidden, as a child named "field".
    static FishingFieldManager& build(Node& parent);

    // ---- The animals: fishing_field.cpp

    // Stocks the field. With `remake`, only the slots whose animals were caught get new ones.
    void SetFish(int stageNo, int stageLevel, int fishingLevel, int curPlayCnt, bool remake);
    // Rates the animals again after a change of level; some swim in or out.
    void SetLevelDiff(int stageNo, int stageLevel, int fishingLevel, int curPlayCnt, FishF::FISH_F_STATE endState);
    // The stage's animals by slot. They are drawn once and kept for the visit.
    const AnimalList& CreateFishList(int stageNo, bool remake, int levelDiff);
    // Those of them that a player of this level would meet.
    std::vector<int> GetActiveFishList(int stageNo, int stageLevel, int fishingLevel);
    // The kinds that are swimming now, largest id first.
    std::vector<int> GetCurrentFishTypes() const;
    void SetRankDisp(bool isDisp);
    void ReleaseFishes();

    // ---- The scenery and the boat: fishing_field_scenery.cpp

    void SetStageImage(int stageNo);
    void SetIsNight(bool isNightIn);
    void SetRodType(bool isGoldIn);
    // Rows towards one side until it is stopped.
    void SetBotMoveAnime2(bool toLeft);
    // Patrols from side to side.
    void SetBoatMoveAnime();
    void StopBoatMoveAnime();
    // At once, as the boat is drawn: for the share picture, which poses it on a sea of its own.
    void FaceBoatRight();

    // ---- The cast: fishing_field_cast.cpp

    void StartFishing();
    void StartReelDown();
    // The cast counts only if the hook is deep enough by now.
    void StartReelUp();
    // The animal of that slot has touched the hook.
    void SetHit(int fishFID, int fishType);
    // Ends the cast; call it before the next SetFish().
    void ResetStat();
    // Picks a likely catch without playing a cast.
    void TestFishing(int stageNo, int stageLevel, int fishingLevel);

    // Until the hook has reached the bottom, and again until the catch is in the bucket.
    bool IsReelMoving() const { return isReelMoving; }
    bool IsStarted() const { return isStarted; }
    const std::vector<int>& GetHitFishTypes() const { return hitFishTypes; }
    // The animals in the bucket.
    int TotalFishNum() const { return totalFishNum; }

    // Once for each cast that counts.
    Event<> RodUsed;

    Handle<Node> FishField;
    // The whole boat.
    Handle<Node> Rod;
    Handle<FishingRod> fishingRod;
    Handle<Boots> boots;
    // By slot; empty until a stage is set up.
    std::vector<Handle<FishF>> fishes;

protected:
    void onFirstFrame() override;

private:
    static int activeSlots(int levelDiff);
    FishF& addAnimal(int slot);
    void rate(FishF& fish, int stageNo, int stageLevel, int fishingLevel, int curPlayCnt) const;

    void SetOarAnime();
    void faceBoat(bool toLeft);

    Tween reelTo(float length, float duration);
    void followLine();
    void StartToBacketAnime();
    void dropIntoBucket(Sequence& sequence, FishF& fish, int index);

    // The scenery, side by side for wide windows.
    std::vector<Handle<Image>> BGSRs;
    Handle<Image> Nami1;
    Handle<Image> Nami2;
    Handle<Image> Clouds;
    // The drawing of the boat, with its origin at the hook's x; mirrored while the boat faces left.
    Handle<Node> Boat;
    Handle<Node> OrlRotateObj;
    Handle<Node> Bucket_Back;
    Sequence boatAnimeSeq;
    Sequence oarAnimeSeq;
    bool isNight = false;

    int fishNum = FISH_NUM_MAX;
    int preStageNo = -1;
    std::map<int, AnimalList> fishLists;

    // Of the rod in use; set from StartFishing() until ResetStat().
    Handle<Node> HookSet_Line;
    Handle<Node> HookSet_Hook;
    bool isReelMoving = false;
    bool isStarted = false;
    bool startSEPlayed = false;
    bool isHookInWater = false;
    std::vector<int> hitFishTypes;
    std::vector<Handle<FishF>> hitFishes;
    int totalFishNum = 0;
};

} // namespace kelp
