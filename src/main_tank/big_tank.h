#pragma once

#include "engine/tween/sequence.h"
#include "floor/viewing_spot.h"
#include "main_tank/scenery.h"

#include <vector>

namespace kelp {

class BFishContainer;
class BTUnrelPop;
class FloorObjectManager;
class PresentBox;
class PresentPop;
class ShowAnimeController;

// The main tank, at the head of the floor: its theme and accessories, its animals, the sign that stands before it while
// it is locked and the spots from which visitors watch it. Its origin is the middle of the foot of its glass.
class BigTankManager : public Component {
public:
    // What can be seen of the inside. The water's surface is at y 700.
    static constexpr Rect glass{-320.0f, 0.0f, 640.0f, 1180.0f};
    static constexpr float SHOW_FLOOR_POSITION = -600.0f;
    static constexpr float TUTORIAL_FLOOR_POSITION = -200.0f;

    static BigTankManager& build(const FloorObjectManager& hall);

    // Cuts pictures and taps to the glass; it has the tank's origin. Whatever is in the water goes below it.
    Handle<Node> Inside;
    Scenery scenery;
    // The pieces that keep their pictures: snowfall, fireflies, the default theme's weed, the surface with the pier,
    // and the light in the water.
    Handle<Node> item1_1;
    Handle<Node> item1_2;
    Handle<Node> item2;
    Handle<Image> item2_2;
    Handle<Image> Filter;

    Handle<Node> FishField1;
    Handle<BFishContainer> fc1;
    Handle<Node> BubbleAnime;
    // The layer of the show's performance, shown only with the show theme.
    Handle<Node> ShowAnime;
    Handle<ShowAnimeController> showAnimeController;
    Handle<Node> AcceArea;
    std::array<Handle<Image>, 3> Acces;
    Handle<PresentBox> presentBox;
    Handle<PresentPop> presentPop;

    Handle<Node> UnrelObj;
    Handle<Node> UnrelObj_Button;
    // Darkens the water until the tank opens.
    Handle<Node> Unlit;
    Handle<BTUnrelPop> unrelPop;
    // The footlights, which are lit once the tank has an animal.
    Handle<Node> OL;
    Handle<Node> Scroller;
    Handle<Node> FloorObj;

    bool IsInit() const { return isInit; }

    // Always redraws the accessories; the rest only for another theme, or with `isInitIn`.
    void SetTheme(THEME_TYPE themeNo, bool isInitIn);
    bool IsShowAnimationNow() const { return currentTheme == THEME_TYPE::SHOW1 || currentTheme == THEME_TYPE::SHOW2; }
    // Cycles through the first four themes.
    void ToNextType();
    // Leaves an empty slot as it looks.
    void RefreshAcce();

    // Takes the sign away and fills the tank anew.
    void RefleshFishes();
    void SetMainFish(int idx);

    // With all spots taken it makes one up.
    DispPosition GetEmptyPos();
    void ReleasePos(DispPosition dp);
    bool IsFull() const { return emptyPositions.empty(); }
    int GetEmptyNum() const { return static_cast<int>(emptyPositions.size()); }

    // These bring the tank into view. The floor cannot be scrolled from the first until SetShowComplete().
    void SetShowPosition();
    void SetShowComplete() { Scroller->show(); }
    void SetNewPosition() { moveFloor(SHOW_FLOOR_POSITION); }
    void SetGachaTutorialPosition() { moveFloor(TUTORIAL_FLOOR_POSITION); }

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    Task Init();
    void InitDispPos();
    void drawAccessories(bool hidesEmptySlots);
    void moveFloor(float y);
    void OnUnrelButton();
    void PresentPopClosed();

    bool isInit = false;
    // Seconds towards the next look at the present box's cool-down.
    float deltaTime = 0.0f;
    THEME_TYPE currentTheme = THEME_TYPE::DEFAULT;
    std::vector<DispPosition> emptyPositions;
};

} // namespace kelp
