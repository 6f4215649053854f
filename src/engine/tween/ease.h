/*
 * Names the easing curves and declares the function that applies one.
 */
#pragma once

namespace kelp {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
};

// Maps 0..1 onto 0..1.
float applyEase(Ease ease, float t);

} // namespace kelp
