#pragma once

#include "engine/scene/node.h"

namespace kelp {

class AnimationPlayer;
class BigTankManager;

// The curtain in front of the main tank. Behind it the tank changes to and from the show's theme, and windows that
// redraw the tank hold it closed meanwhile.
class CurtainAnime : public Component {
public:
    static CurtainAnime& build(BigTankManager& tank);

    Handle<AnimationPlayer> OpenAnime;
    Handle<AnimationPlayer> CloseAnime;
    Handle<Node> ShowSign;
    Handle<BigTankManager> bigTankManager;

    // Closes, changes the theme (to the show's if `isStartIn`) and opens. With `openWaitFlg` it stays closed until
    // SetOpenWaitEnd(). Ignored unless it is idle.
    void StartAnimation(bool isStartIn, bool openWaitFlg);
    void SetOpenWaitEnd() { openWait = false; }

    // Closed at once, until StartOpenAnime().
    void SetClosed();
    void StartOpenAnime();

    bool isIdle() const { return state == State::Idle; }

protected:
    void onStep() override;

private:
    enum class State { Idle, Closing, Opening, HeldClosed };

    void changeTheme();

    State state = State::Idle;
    // Seconds that it still stays closed.
    float waitTime = 0.0f;
    bool isStart = false;
    bool openWait = false;
};

} // namespace kelp
