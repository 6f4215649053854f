/*
 * Computes easing curves as powers of t, with the "out" and "in-out" forms derived from the "in"
 * form by mirroring and halving.
 */
#include "engine/tween/ease.h"

namespace kelp {

namespace {

// Recursion ends at power 1, so smaller powers must not be passed.
float in(float t, int power) {
    return power == 1 ? t : t * in(t, power - 1);
}
float out(float t, int power) {
    return 1.0f - in(1.0f - t, power);
}
// With power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float inOut(float t, int power) {
    return t < 0.5f ? in(2 * t, power) / 2 : 0.5f + out(2 * t - 1, power) / 2;
}

} // namespace

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return in(t, 2);
    case Ease::OutQuad: return out(t, 2);
    case Ease::InOutQuad: return inOut(t, 2);
    case Ease::InCubic: return in(t, 3);
    case Ease::OutCubic: return out(t, 3);
    case Ease::InOutCubic: return inOut(t, 3);
    case Ease::InQuint: return in(t, 5);
    case Ease::OutQuint: return out(t, 5);
    case Ease::InOutQuint: return inOut(t, 5);
    }
    return t;
}

} // namespace kelp
