#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"
#include "engine/tasks/event.h"
#include "engine/tween/sequence.h"

#include <string>
#include <vector>

namespace kelp {

class Image;

// One swimming animal: a flip-book of frames that wanders inside a rectangle. Whoever makes it tells it what it is and
// where it may swim. The main tank's animals and those of the fishing field derive from it.
class Fish : public Component {
public:
    enum class FISH_STATE {
        STOP = 0,
        MOVE = 1,
        STAY = 2,
        OUTER_MOVE = 3,       // making its entrance, or moved by its owner
        CHANGE_TYPE = 4,      // swimming off to change species, or back in
        CHANGE_TYPE_WAIT = 5, // off and hidden
        CHANGE_PROV = 6,      // leaving as the replaced main animal
    };

    // The values of `parentTankType`.
    static constexpr int SMALL_TANK = 0;
    static constexpr int MAIN_TANK = 1;

    // A plain animal, as a new child of `parent`.
    static Fish& build(Node& parent);

    // With `miniIndex`, when it has swum off to change species or to be replaced.
    Event<int> ChangeEnded;

    Handle<Node> MySprite;
    // Its group of small fish in the main tank, 1 to 3; otherwise 0.
    int miniIndex = 0;

    virtual void SetParentTankType(int type);
    // Becomes a small-tank animal.
    virtual void SetType(int type, bool isSetPos);
    // Becomes a main-tank animal, drawn as a plain sprite.
    void SetBType(int bType);
    // Takes its place as the newly chosen main animal.
    virtual void SetNewPos() {}
    // Leaves as the replaced main animal. An override clears `provFlg` and ends with one call of CompChangeProv().
    virtual void SetChangeProvMove();
    // Also puts the animal somewhere in the area.
    virtual void setMovableArea(Rect area);
    virtual void ResetMovableArea(bool isSetPos);

    void SetMaskInside(bool isInside);
    void SetDark(Material mat);
    void SetFishState(FISH_STATE stateIn);
    FISH_STATE GetFishState() const { return state; }
    int GetFishType() const { return fishType; }

    // A change of species in the main tank: swimming off, and swimming in as the new one.
    void SetChangeTypeAnime();
    void SetChangeTypeAnime2();
    // A new catch drops into its tank and swims across once. It stays in OUTER_MOVE until its owner frees it.
    void SetNewGetAnimation();
    // Keeps a new catch out of sight until its entrance shows it.
    void HideUntilEntrance();

    // Asks the main animal to leave once its present move has ended.
    void SetChangeProv() { provFlg = true; }
    bool ProvFlg() const { return provFlg; }
    void SetProvFlg(bool value) { provFlg = value; }
    void CompChangeProv();

protected:
    static constexpr float usualFrameTime = 0.5f;

    void onWake() override;
    void onStep() override;

    virtual void changeForm();
    virtual void setNextMove();

    // Loads the frames and shows the first.
    void setFrames(const std::vector<std::string>& names);
    // Counts one frame towards the next picture.
    void stepFrames();

    std::vector<Sprite> sprites;
    Handle<Image> MainSpriteRenderer;
    int curFrame = 0;
    int fishType = -1;
    int sizeType = 0;
    int parentTankType = SMALL_TANK;
    bool provFlg = false;
    float deltaSum = 0.0f;
    float changeFormTime = usualFrameTime;
    FISH_STATE state = FISH_STATE::MOVE;
    // Where its centre may go, in its parent's units.
    Rect movableArea;
    // Its last move has ended.
    bool moveComp = true;
    // The entrance of a new catch, or the scripted path of a main-tank animal.
    Sequence sequence;

private:
    bool livesOnBottom() const;
    bool isStill() const;
    void chooseLayer();
    void stopMoving();
    Rect swimArea() const;
    Sequence& startSpeciesSwim(Vec2 target);

    // As the owner gave it, before the sprite's margins.
    Rect tankArea;
    Sequence sequence2;
};

} // namespace kelp
