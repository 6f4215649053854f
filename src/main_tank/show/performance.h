#pragma once

#include "engine/scene/node.h"
#include "main_tank/show/cast.h"

namespace kelp {

class AnimationPlayer;
class ShowBubbleController;
class ShowItemBubble;

// What the visitors watch during a show: four acts on a fixed timetable, each with its pattern of hearts. The acts are
// a parade, the same parade mirrored, a carousel and the finale. The main tank starts and stops it with the show theme.
class ShowAnimeController : public Component {
public:
    // One of the three scenes: the lead, and the effects in front of it.
    struct Scene {
        Handle<Node> root;
        Handle<AnimationPlayer> lead;
        Handle<AnimationPlayer> effects;
    };

    // On `layer`, which has the tank's origin.
    static ShowAnimeController& build(Node& layer);

    std::array<Handle<AnimationPlayer>, 2> ssRootBGs;
    std::array<Scene, 3> ssRootAnimes;
    // The parade's three rows of fish. Its file also holds the fish sheets.
    Handle<AnimationPlayer> ssRootAnime1_Sub1;
    Handle<AnimationPlayer> ssRootKujira;
    Handle<ShowItemBubble> Bubble;
    Handle<ShowBubbleController> bubbleCtrl;

    // Casts it anew, also if it is running.
    void StartShow();
    // Hearts that are on their way are not called back.
    void StopShow();
    void StartBubbleAnime(int type);

    bool isAnimationNow() const { return isRunning; }

protected:
    void onWake() override;
    void onStep() override;

private:
    void dressCast();
    void paint(AnimationPlayer& player, std::string_view slot, int animal) const;
    void playAct(std::size_t index);
    void callbackUserData_MiniFish(const std::string& userData);

    ShowCast cast;
    bool isRunning = false;
    // Seconds since the start, and the next act.
    float showSeqTime = 0.0f;
    std::size_t showSeqIndex = 0;
};

} // namespace kelp
