/*
 * Looks up parts and animations by name and works out the pose of a part at a given time. sample
 * starts from the part's resting values and replaces those for which the animation has a track:
 * numbers are blended between two keys, while visibility and cell jump from key to key.
 */
#include "engine/animation/animation_file.h"

#include <algorithm>

namespace kelp {
namespace {

using Curve = AnimationFile::Curve;
template <class Value>
using Keys = std::vector<AnimationFile::Key<Value>>;

// Maps the share of time passed between two keys, 0 to 1, to the share of the change made. Step
// stays at 0, so the old value holds until the next key's time.
float shape(Curve curve, float t) {
    switch (curve) {
    case Curve::Smooth: return t * t * (3 - 2 * t);
    case Curve::Linear: return t;
    case Curve::In: return t * t;
    case Curve::Out: return t * (2 - t);
    case Curve::Step: break;
    }
    return 0;
}

template <class Value>
auto firstAfter(const Keys<Value>& keys, float time) {
    // Keys at exactly `time` count as passed, so of several keys with one time the last wins.
    return std::ranges::upper_bound(keys, time, {}, &AnimationFile::Key<Value>::time);
}

float numberAt(const Keys<float>& keys, float time) {
    const auto next = firstAfter(keys, time);
    if (next == keys.begin())
        return next->value;
    const auto& last = next[-1];
    if (next == keys.end())
        return last.value;
    // The divisor is above zero, since next->time > time >= last.time. From 0 at 1 s to 10 at 3 s,
    // time 2 gives t = 0.5: Linear yields 5, In 2.5 and Out 7.5.
    return last.value + (next->value - last.value) * shape(next->curve, (time - last.time) / (next->time - last.time));
}

template <class Value>
const Value& stepAt(const Keys<Value>& keys, float time, const Value& beforeFirst) {
    const auto next = firstAfter(keys, time);
    return next == keys.begin() ? beforeFirst : next[-1].value;
}

} // namespace

int AnimationFile::findPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

const AnimationFile::Animation* AnimationFile::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

AnimationFile::Pose AnimationFile::sample(const Animation& animation, int index, float time) const {
    const Part& part = parts[index];
    const Tracks& tracks = animation.tracks[index];
    // The cell is a pointer into the part or its track, so a pose must not outlive the file.
    Pose pose{part.rest, stepAt(tracks.visible, time, part.visible), &stepAt(tracks.cell, time, part.cell)};
    for (int property = 0; property < PropertyCount; ++property) {
        if (!tracks.numbers[property].empty())
            pose.numbers[property] = numberAt(tracks.numbers[property], time);
    }
    return pose;
}

} // namespace kelp
