#pragma once

#include "engine/assets/sprite.h"
#include "frame/scene_template.h"

namespace kelp {

// What a StageController asks of the scene's own controller: `stage1` on the floor, `FishingScene` at sea.
class IStage {
public:
    virtual ~IStage() = default;

    // The scene has started; never in the same frame as StageController::_start().
    virtual void StageSetup() = 0;
    // The game is going to the background, and is about to be saved for what may be the last time.
    virtual void beforeSuspend() {}

    // Only the floor has these windows.
    virtual void OpenUpGradeWindow() {}
    virtual void CloseUpGradeWindow() {}
    virtual void OpenHouchiPop() {}
};

// The scene controller of "Stage1" and "Fishing". It sets up sound and ads, hands over to the scene's own controller,
// and saves when the game goes to the background.
class StageController : public SceneTemplate {
public:
    void _start() override;
    void _active() override;
    void _deactive() override;
    // Kills every tween and drops every click registration in the game. It does not save.
    void _remove() override;
    void _delete() override;

    // From the end of `_start` until `_remove`.
    bool IsStarted() const { return isStarted; }
    void StartEvent() { start(SinarioStart(0.0f)); }

    void ToPlay();
    void ToFishing();
    void ToTitle();

    void OpenUpGradeWindow() { stage().OpenUpGradeWindow(); }
    void CloseUpGradeWindow() { stage().CloseUpGradeWindow(); }
    void OpenHouchiPop() { stage().OpenHouchiPop(); }
    void callJishaWall();
    void adshow_f();
    void Linefriend();

    // Toggles the sound, going by the face that `button` shows.
    void Soundmute(Node& button);
    // Lets the direct children of the rooms be tapped again.
    void roomBoxCollider2DOn();
    // True unless the first finger is on something in a canvas.
    bool FirstClickCheck() const;
    void OnLong(const std::string& str);

    // The script, items, rooms and scene jumps of an escape game, which the aquarium leaves idle: see
    // legacy/stage_part.h.
    template <class Part>
    Part& part() const {
        return node().getOrAdd<Part>();
    }

    // Carries the IStage.
    Handle<Node> Stage;
    // A cover that is destroyed, and a blocker that is hidden, at the hand-over. A scene may do without them.
    Handle<Node> StageBlackBg;
    Handle<Node> DumyWall;
    std::vector<Handle<Node>> Rooms;
    Sprite SoundOnSprite;
    Sprite SoundMuteSprite;

protected:
    void onStep() override;

private:
    Task SinarioStart(float delay);
    void setUpAds();
    IStage& stage() const { return Stage->get<IStage>(); }

    bool isStarted = false;
};

} // namespace kelp
