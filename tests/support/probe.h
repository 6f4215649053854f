#pragma once

#include "engine/core/time.h"
#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

namespace kelp {

// Writes down what the device tells a game: notices, and the name of the topmost node under each press, release and
// turn of the wheel.
class Probe : public Component {
public:
    using Notes = std::vector<std::string>;

    explicit Probe(Notes& notes) : notes_(notes) {}

protected:
    void onStep() override {
        if (const auto wheel = input().wheel())
            notes_.push_back(fmt::format("wheel {} {}", wheel->notches, topmostAt(wheel->position)));
        if (!input().wasPressed() && !input().wasReleased())
            return;
        notes_.push_back((input().wasPressed() ? "press " : "release ") + topmostAt(input().pointer()));
    }

    void onPause(bool isInBackground) override {
        if (isInBackground)
            leftAt_ = localMilliseconds();
        notes_.push_back(isInBackground ? "away" : "back " + std::to_string((localMilliseconds() - leftAt_) / 1000));
    }

    void onQuit() override { notes_.push_back("quit"); }

private:
    static std::string topmostAt(Vec2 screenPoint) {
        const auto hits = raycast(screenToWorld(screenPoint));
        return hits.empty() ? "" : hits[0]->name();
    }

    Notes& notes_;
    std::int64_t leftAt_ = 0;
};

} // namespace kelp
