#pragma once

#include "engine/scene/component.h"

namespace kelp::legacy {

// Steps the alpha of its node's Image on every frame, and then removes itself. The subclasses are named for a curtain
// over the scene: a "fade-out" makes the picture appear.
class AlphaFade : public Component {
public:
    float alfa;
    // Alpha a frame.
    float speed;

protected:
    enum class Effect { Appear, Vanish };

    AlphaFade(Effect fadeEffect, float step)
        : alfa(fadeEffect == Effect::Appear ? 0.0f : 1.0f), speed(step), effect(fadeEffect) {}

    void onStep() override;

private:
    Effect effect;
};

class SpriteFadeout : public AlphaFade {
public:
    SpriteFadeout() : AlphaFade(Effect::Appear, 0.01f) {}
};

class Spritefadein : public AlphaFade {
public:
    Spritefadein() : AlphaFade(Effect::Vanish, 0.02f) {}
};

class Spritefadein05 : public AlphaFade {
public:
    Spritefadein05() : AlphaFade(Effect::Vanish, 0.04f) {}
};

// Scenery and screens draw with the same Image.
using ImageFadeout = SpriteFadeout;
using ImageFadein = Spritefadein;

} // namespace kelp::legacy
