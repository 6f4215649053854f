/*
 * Moves one animation, and the tree of animations nested in its parts, through time and works out
 * where and how strongly each part shows. A step moves the clock and gathers the keys it passes,
 * poses the parts, advances the nested playbacks, and last starts those whose parts have come into
 * view. The pose stays in the part states, where collectCells() reads it, so a change to the clock
 * or to a part must be followed by a new pose before nested animations are started. Keys are taken
 * to be sorted by time.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace kelp {
namespace {

using File = AnimationFile;

// The outermost playback has depth 0, so eight levels below it are allowed and the ninth throws.
// Animations that contain each other would otherwise be built without end.
constexpr int deepestNesting = 8;
// Steps of 1/60 s do not add up exactly; without this a run or a key could come one step late.
constexpr double slack = 1e-4;

// Scales, then turns about the pivot, then moves into place. With the part at (0, 0), no offset, a
// pivot of (10, 0) and a turn of 90 degrees, the point (20, 0) goes to (10, 10) and the pivot
// stays put.
Playback::Matrix localMatrix(const File::Part& part, const File::Pose& pose) {
    const auto& n = pose.numbers;
    const float angle = n[File::Rotation] * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle), sin = std::sin(angle);
    const Playback::Matrix aboutPivot{cos * n[File::ScaleX],
                                      sin * n[File::ScaleX],
                                      -sin * n[File::ScaleY],
                                      cos * n[File::ScaleY],
                                      part.atX + n[File::X] + part.pivotX,
                                      part.atY + n[File::Y] + part.pivotY};
    return aboutPivot * Playback::Matrix{.tx = -part.pivotX, .ty = -part.pivotY};
}

} // namespace

// The right-hand matrix acts first, so a child's matrix stands to the right of its parent's.
Playback::Matrix Playback::Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Playback::Playback(AnimationLibrary& library, std::string_view name, int depth)
    : library(library), current(library.find(name)), depth(depth), parts(file().parts.size()) {
    if (depth > deepestNesting)
        throw std::runtime_error(fmt::format("The animation {} is nested in itself.", name));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const auto& instance = file().parts[i].instance; !instance.empty())
            parts[i].instance.reset(new Playback(library, instance, depth + 1));
    }
    restart(ownRuns());
}

void Playback::select(std::string_view animationName) {
    const auto* found = file().findAnimation(animationName);
    if (!found)
        throw std::runtime_error(fmt::format("There is no animation {} beside {}.", animationName, animation().name));
    current.animation = found;
    restart(ownRuns());
}

void Playback::restart(int runs, float start) {
    runsLeft = runs;
    now = std::clamp(start, 0.0f, animation().length);
    // A key at the start time itself is not counted, so the next step of the clock still reports
    // it: with keys at 0, 0.5 and 1 and a start of 0.5 the index is 1.
    nextUserData = std::ranges::count_if(animation().userData, [&](const auto& key) { return key.time < now - slack; });
    // With the flags cleared, startOrDropInstances() begins every nested animation that shows from
    // its start. It reads `shows`, so the pose has to come before it.
    for (PartState& part : parts)
        part.instanceRuns = false;
    pose();
    startOrDropInstances();
}

void Playback::advance(float seconds, std::vector<std::string>& passed) {
    bool newRun = false;
    if (!hasEnded()) {
        newRun = advanceOwnTime(seconds, passed);
        pose();
    }
    // A new outer run starts a nested animation over if it plays once, while a looping one carries
    // on across the seam. Those started at the end of this call take their first step in the next.
    for (PartState& part : parts) {
        if (!part.instanceRuns)
            continue;
        if (newRun && !part.instance->animation().loops)
            part.instanceRuns = false;
        else if (part.shows)
            part.instance->advance(seconds, passed);
    }
    startOrDropInstances();
}

// One long step may cross several runs. With a length of 1, two runs left and the clock at 0.95, a
// step of 0.1 reports the keys up to 1.05, leaves one run, sets the clock to 0.05 and reports the
// keys up to there.
bool Playback::advanceOwnTime(double seconds, std::vector<std::string>& passed) {
    const auto& keys = animation().userData;
    const double length = animation().length;
    now += seconds;
    for (bool newRun = false;; newRun = true) {
        for (; nextUserData < keys.size() && keys[nextUserData].time <= now + slack; ++nextUserData)
            passed.push_back(keys[nextUserData].value);
        if (now + slack < length)
            return newRun;
        if (runsLeft != forever)
            --runsLeft;
        if (runsLeft == 0) {
            now = length;
            return newRun;
        }
        // The remainder is kept so that loops do not drift. It can lie below zero by as much as
        // `slack`, which pose() adds back before it samples.
        now -= length;
        nextUserData = 0;
    }
}

// A nested animation begins when its part comes into view.
void Playback::startOrDropInstances() {
    // The flag holds whether the part showed last time. A part that goes out of view therefore
    // loses its nested animation's place, and begins it again on its return.
    for (PartState& part : parts) {
        if (part.instance && part.shows && !part.instanceRuns)
            part.instance->restart(part.instance->ownRuns());
        part.instanceRuns = part.instance && part.shows;
    }
}

void Playback::pose() {
    for (PartState& part : parts)
        part.posed = false;
    for (int i = 0; i < int(parts.size()); ++i)
        pose(i);
}

// Poses the parent first, by recursion, so parts may stand in the file in any order; `posed` keeps
// a shared parent from being worked out twice.
const Playback::PartState& Playback::pose(int index) {
    PartState& state = parts[index];
    if (state.posed)
        return state;
    const File::Part& part = file().parts[index];
    const File::Pose own = file().sample(animation(), index, float(now + slack));
    // Set before the parent is visited, so that a ring of parents would end instead of recursing
    // for ever.
    state.posed = true;
    state.shows = own.visible && !state.hidden;
    state.alpha = std::clamp(own.numbers[File::Alpha], 0.0f, 1.0f);
    state.matrix = localMatrix(part, own);
    state.ownCell = own.cell;
    if (part.parent >= 0) {
        const PartState& parent = pose(part.parent);
        state.shows = state.shows && parent.shows;
        state.alpha *= parent.alpha;
        state.matrix = parent.matrix * state.matrix;
    }
    return state;
}

template <class Change>
bool Playback::changePart(std::string_view name, const Change& change) {
    if (const auto slash = name.find('/'); slash != name.npos) {
        const int outer = file().findPart(name.substr(0, slash));
        return outer >= 0 && parts[outer].instance && parts[outer].instance->changePart(name.substr(slash + 1), change);
    }
    // Nested animations are changed before the part found here, and that part's own instance is
    // not searched: the change may replace it.
    const int index = file().findPart(name);
    bool found = index >= 0;
    for (int i = 0; i < int(parts.size()); ++i) {
        if (i != index && parts[i].instance && parts[i].instance->changePart(name, change))
            found = true;
    }
    if (index >= 0) {
        change(parts[index], depth);
        pose();
        startOrDropInstances();
    }
    return found;
}

bool Playback::hidePart(std::string_view name, bool hidden) {
    return changePart(name, [&](PartState& part, int) { part.hidden = hidden; });
}

bool Playback::setCell(std::string_view name, const std::string& sprite) {
    return changePart(name, [&](PartState& part, int) { part.cell = sprite; });
}

bool Playback::setInstance(std::string_view partName, std::string_view name) {
    return changePart(partName, [&](PartState& part, int partDepth) {
        // A new playback is built before the old one is released, so a wrong name throws and
        // leaves the part as it was. Its depth counts from the part that holds it.
        if (name.starts_with(':') && part.instance)
            part.instance->select(name.substr(1));
        else
            part.instance.reset(new Playback(library, name, partDepth + 1));
    });
}

bool Playback::hasPart(std::string_view name) const {
    return file().findPart(name) >= 0 ||
           std::ranges::any_of(parts, [&](const auto& part) { return part.instance && part.instance->hasPart(name); });
}

void Playback::forEachSprite(const std::function<void(const std::string&)>& visit) const {
    const auto visitUnlessBlank = [&](const std::string& sprite) {
        if (!sprite.empty())
            visit(sprite);
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        visitUnlessBlank(file().parts[i].cell);
        // All animations of the file are visited, not just the current one, because select() can
        // switch to them. A name may come up more than once.
        for (const auto& animation : file().animations) {
            for (const auto& key : animation.tracks[i].cell)
                visitUnlessBlank(key.value);
        }
        if (parts[i].instance)
            parts[i].instance->forEachSprite(visit);
    }
}

void Playback::collectCells(std::vector<Cell>& cells, const Matrix& outer, float alpha) const {
    for (const PartState& part : parts) {
        if (!part.shows || part.alpha == 0)
            continue;
        // A sprite set by the game wins over the animation's own. It goes in before the nested
        // cells, which are thus drawn over it. The pointer leads into this playback or its file,
        // so the list must be used before the parts change.
        if (const std::string& sprite = part.cell ? *part.cell : *part.ownCell; !sprite.empty())
            cells.push_back({&sprite, outer * part.matrix, alpha * part.alpha});
        if (part.instance)
            part.instance->collectCells(cells, outer * part.matrix, alpha * part.alpha);
    }
}

} // namespace kelp
