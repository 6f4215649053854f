#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/event.h"
#include "floor/viewing_spot.h"

#include <vector>

namespace kelp {

class FishContainer;
class Image;
class ItemContainer;
class Text;
class stage1;
struct ObjeData;

// One tank on the floor, small or middle, open or locked. It shows what its animals earn, lends its viewing spots to
// visitors and opens its pop when tapped. The floor owns it. Its origin is the foot of its cabinet.
class TankManager : public Component {
public:
    // The values of TankType().
    static constexpr int SMALL = 0;
    static constexpr int MIDDLE = 1;

    static TankManager& build(Node& parent);

    Handle<Node> DefaultObj;
    Handle<Node> UnrelObj;
    Handle<Node> UnrelObj_Small;
    Handle<Node> UnrelObj_Middle;
    Handle<Image> TankBaseSprite;
    Handle<Image> TankCoverSprite;
    // Shafts of light, behind and in front of the back row of animals.
    Handle<Image> TankFilterSprite;
    Handle<Image> TankFilterSprite2;
    // The glass and the pool of light on the floor, for each of the two sizes.
    Handle<Node> overLay;
    Handle<Node> overLay1;
    Handle<Node> overLay_m;
    Handle<Node> overLay1_m;
    Handle<Node> touchArea;
    Handle<Node> FishMask;
    Handle<FishContainer> fishField;
    Handle<ItemContainer> itemArea;
    Handle<Node> MoneyUIs;
    Handle<Text> SpecText;
    Handle<Node> MoneyGuageAuto;
    // A find. Its parent is the holder that stands among the visitors.
    Handle<Image> ObjeSR;
    // The one find that is too large for a viewing spot.
    Handle<Node> Obje27;

    // The floor sets these three before Init().
    int tankID = -1;
    Handle<stage1> st1;
    Handle<Node> MovableItems;
    // Above 0, taps are ignored.
    int uiDisableType = -1;
    // A tap on its takings. They are collected automatically, so it is never raised.
    Event<> MoneyTaped;

    void SetStagePtr(Handle<stage1> stage) { st1 = std::move(stage); }
    void Init(int tankTypeIn, bool isUnrelIn);
    int TankType() const { return tankType; }
    bool IsUnrel() const { return isUnrel; }
    void SetTheme(int theme);
    void SetUIVisible(bool isVisible);
    // Where the floor must be scrolled to for this tank's row to lie where the first row rests.
    float restingScrollY() const;

    // ---- Viewing spots

    // On the stage as it was at Init(), without those that a find took.
    std::vector<Vec2> GetPosList() const;
    // Lends the free spot at `index`, or any for -1. With none free it answers with the tank's centre.
    DispPosition GetEmptyPos(int index);
    void ReleasePos(const DispPosition& dp);
    bool IsFull() const { return GetEmptyNum() == 0; }
    int GetEmptyNum() const;

    // ---- Animals and their earnings

    void RefreshSpecText();
    void RefreshFishContainer();
    void HideNewcomer(int fishType);
    void StartNewGetAnime(int fishType);
    void CompleteNewGetAnime();

    // Earnings are collected by themselves; all that these keep up is the saved time of the last collection.
    void SetCleanTime(int time);
    void SetCleaned();

protected:
    void onWake() override;
    void onEnable() override;
    void onStep() override;
    void onDisable() override;

private:
    void dressAsOpen();
    void InitDispPos();
    void placeFind(const ObjeData& find);
    DispPosition holdForFind(int index);
    void SetGuageAutoAnime();
    void CharaLevelChangedFunc(int fishType);
    void TankLevelChangedFunc(int tankIDIn);
    void OnTapDown();
    void OnTapUp();
    void endPress();

    int tankType = SMALL;
    bool isUnrel = false;
    std::vector<Vec2> posList;
    std::vector<DispPosition> emptyPositions;
    bool isAutoAnimation = false;

    bool isTapped = false;
    float pushTime = 0.0f;
    // The tank's stage y when the finger went down.
    float startY = 0.0f;
};

} // namespace kelp
