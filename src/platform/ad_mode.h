#pragma once

namespace kelp {

// How the local ad network answers. Only the driver and tests change it.
enum class AdMode {
    Normal, // ads load and play
    None,   // no ad ever becomes ready
    Fail,   // ads load, but a video fails when it is shown
};

inline AdMode adMode = AdMode::Normal;

} // namespace kelp
