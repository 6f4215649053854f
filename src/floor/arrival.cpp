/*
 * Plays the show for newly caught animals on the floor. StartNewGetAnimation covers the screen
 * against touches and builds an effect above each tank that is low enough, then the dimming filter
 * and all effects start together. When the filter has faded out again, the cover goes, the tank
 * container is told and the effects are destroyed.
 */
#include "floor/arrival.h"

#include "engine/common.h"
#include "floor/tank_container.h"
#include "frame/sound_manager.h"

namespace kelp {

void NewEffect::StartAnimation() {
    // The moment of the splash, shared by the bubbles and the sound. The first bubble moves in two
    // parts, so its second start, 1.225, is this plus 0.1 and has to move with it.
    constexpr float splash = 1.125f;

    node().show();
    Sequence show(*this);
    show.at(0.5f, fade(spotLight, 1.0f, 0.3f).from(0.0f));

    show.at(splash, moveTo(bubble1, {-44.0f, 10.0f}, 0.1f).from({-35.0f, 0.0f}))
        .at(1.225f, moveTo(bubble1, {-52.0f, 37.0f}, 0.15f))
        .at(splash, moveTo(bubble2, {54.0f, 27.0f}, 0.25f).from({40.0f, 3.0f}))
        .at(splash, moveTo(bubble3, {-42.5f, 63.0f}, 0.25f).from({-31.0f, 16.0f}))
        .callAt(splash, [] { playSE("water-drop1"); });
    for (const Handle<Node>& bubble : {bubble1, bubble2, bubble3}) {
        // Hidden until the splash, or the bubbles would be visible while the spotlight comes up.
        bubble->hide();
        show.at(splash, fade(bubble, 0.0f, 0.8f).from(1.0f).onStart([bubble] { bubble->show(); }));
    }

    // The second ripple ends last, at 1.85 + 0.8 = 2.65 seconds. That is when SetAnimation starts
    // to lift the filter, so a longer effect needs a later time there too.
    show.at(1.6f, scale(hamon1, 2.15f, 0.8f).from(0.0f))
        .at(1.6f, fade(hamon1, 0.0f, 0.8f).from(1.0f))
        .callAt(1.6f, [] { playSE("system1"); })
        .at(1.85f, scale(hamon2, 1.93f, 0.8f).from(0.0f))
        .at(1.85f, fade(hamon2, 0.0f, 0.8f).from(1.0f))
        .at(1.6f, moveTo(newMark, {0.0f, 103.0f}, 0.4f).from({0.0f, 40.0f}))
        .at(1.6f, fade(newMark, 1.0f, 0.4f).from(0.0f))
        .onComplete([this] { node().hide(); });
}

void NewGetAnimation::StartNewGetAnimation(const std::vector<Vec2>& positions) {
    TouchCover->show();
    for (const Vec2 position : positions) {
        // The floor has scrolled to the first of them, so one that is higher up is cut off by the HUD.
        if (position.y > 100.0f)
            continue;
        NewEffect& effect = NewEffect::build(node());
        effect.node().setWorldPosition(position + Vec2{0.0f, 100.0f});
        newEffectList.emplace_back(effect);
    }
    SetAnimation();
}

void NewGetAnimation::SetAnimation() {
    node().show();
    Sequence(*this)
        .at(0.0f, fade(filter, 1.0f, 0.3f).from(0.0f))
        .at(2.65f, fade(filter, 0.0f, 0.3f))
        .onComplete([this] { CompleteAnimationProc(); });
    for (const Handle<NewEffect>& effect : newEffectList)
        effect->StartAnimation();
}

void NewGetAnimation::CompleteAnimationProc() {
    TouchCover->hide();
    tc->CompleteNewGetAnime();
    // The filter ends at 2.95 seconds, after the effects' own 2.65, so none is destroyed in the
    // middle. Clearing the list keeps the next show from starting these again.
    for (const Handle<NewEffect>& effect : newEffectList)
        effect->node().destroy();
    newEffectList.clear();
    node().hide();
}

} // namespace kelp
