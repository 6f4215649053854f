#pragma once

#include "engine/core/time.h"
#include "engine/input/hit_area.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kelp {

// Writes down what the device tells a game: notices, and the name of the topmost node under each press and release.
class Probe : public Component {
public:
    using Notes = std::vector<std::string>;

    explicit Probe(Notes& notes) : notes_(notes) {}

protected:
    void onStep() override {
        if (!input().wasPressed() && !input().wasReleased())
            return;
        const auto hits = raycast(screenToWorld(input().pointer()));
        notes_.push_back((input().wasPressed() ? "press " : "release ") + (hits.empty() ? "" : hits[0]->name()));
    }

    void onPause(bool isInBackground) override {
        if (isInBackground)
            leftAt_ = localMilliseconds();
        notes_.push_back(isInBackground ? "away" : "back " + std::to_string((localMilliseconds() - leftAt_) / 1000));
    }

    void onQuit() override { notes_.push_back("quit"); }

private:
    Notes& notes_;
    std::int64_t leftAt_ = 0;
};

} // namespace kelp
