#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"

// The screens that AdManager opens, as far as it knows them. It makes each from the template of the name given here,
// whose root node must carry the component.
namespace kelp {

// Puts a screen back at its anchor, upright and at its own size, whatever a showing or a scene left it at.
void resetPlacement(Node& screen);
// Between showings a screen waits out of view, where it outlives the scene.
void parkOutOfView(Node& screen);

// "PreInter": stands before an interstitial video, which waits until it has completed. It must stop every touch.
class BasePreInter : public Component {
public:
    bool IsCompleted() const { return !isAnimationNow; }
    virtual void _start();
    // Parks it out of view, where it outlives the scene.
    virtual void _stop();

protected:
    void onDestroy() override;

    bool isAnimationNow = false;
};

// "VideoLoading": covers the game while a rewarded video has not arrived.
class BaseVideoLoading : public Component {
public:
    enum class CLOSED_REASON { CLOSE = 0, CANCEL = 1, TIMEOUT = 2 };

    virtual bool IsShown() const { return _isShown; }
    virtual void Show();
    // `isCancel` when it is the player who gives up.
    virtual void Close(bool isCancel);

    Event<CLOSED_REASON> OnClosed;

private:
    bool _isShown = false;
};

// "InterAdMC", the still interstitial, which sends GSystemEvent::CLOSE_INTERAD_MC when the player closes it, and
// "JishaZengamen", the full-screen page, which starts by itself.
class InHouseScreen : public Component {
public:
    virtual void _start() = 0;
    // Brings back the ads that it has hidden. A second stop does no harm.
    virtual void _stop() = 0;
    virtual bool isStart() const = 0;
};

// "JishaWall".
class InHouseWall : public InHouseScreen {
public:
    // Names of sprites.
    virtual void setSkin(const std::string& bgPath, const std::string& btnPath, const std::string& titlePath) = 0;
};

} // namespace kelp
