#pragma once

#include "engine/animation/animation_library.h"

#include <functional>
#include <memory>
#include <optional>

namespace kelp {

// One animation on its way through time, with the animations nested in it and the game's changes to its parts. It
// knows nothing of scenes or drawing, so the preview tool runs it too.
class Playback {
public:
    // Maps (x, y) to (a x + c y + tx, b x + d y + ty).
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Matrix operator*(const Matrix& inner) const;
    };

    // A sprite to draw with its origin at the matrix's (0, 0), in the drawings' coordinates: y down.
    struct Cell {
        const std::string* sprite;
        Matrix matrix;
        float alpha;
    };

    static constexpr int forever = -1;

    // Stands on its first frame. Like everything here that takes a name, it throws std::runtime_error for a wrong one.
    Playback(AnimationLibrary& library, std::string_view name) : Playback(library, name, 0) {}

    const AnimationFile& file() const { return *current.file; }
    const AnimationFile::Animation& animation() const { return *current.animation; }
    // Switches to another animation of the same file and rewinds. The changes to parts stay.
    void select(std::string_view animationName);

    // Starts again for `runs` runs, the first of them from `start` seconds.
    void restart(int runs, float start = 0);
    // Once, or for ever if the file says that the animation loops.
    int ownRuns() const { return animation().loops ? forever : 1; }
    // Appends the user data that it passes to `passed`. After its last run it holds its last frame, while the
    // animations nested in it go on.
    void advance(float seconds, std::vector<std::string>& passed);
    bool hasEnded() const { return runsLeft == 0; }
    float time() const { return float(now); }

    // These reach the part of that name here and in every nested animation, and give false if there is none.
    bool hidePart(std::string_view part, bool hidden);
    bool setCell(std::string_view part, const std::string& sprite);
    // `name` is "FILE:ANIMATION", "FILE", or ":ANIMATION" for another animation of the file that is there now.
    bool setInstance(std::string_view part, std::string_view name);
    bool hasPart(std::string_view part) const;

    // Visits the name of every sprite that its file, or that of a nested animation, can show by itself.
    void forEachSprite(const std::function<void(const std::string&)>& visit) const;
    // Appends what shows now, back to front.
    void collectCells(std::vector<Cell>& cells) const { collectCells(cells, {}, 1); }

private:
    struct PartState {
        bool hidden = false;
        std::optional<std::string> cell;
        std::unique_ptr<Playback> instance;
        bool instanceRuns = false;
        // As of the last change of time, with the parents' applied.
        bool posed = false;
        bool shows = false;
        float alpha = 1;
        Matrix matrix;
        const std::string* ownCell = nullptr;
    };

    Playback(AnimationLibrary& library, std::string_view name, int depth);

    // True if a new run began.
    bool advanceOwnTime(double seconds, std::vector<std::string>& passed);
    void pose();
    const PartState& pose(int index);
    void startOrDropInstances();
    template <class Change>
    bool changePart(std::string_view name, const Change& change);
    void collectCells(std::vector<Cell>& cells, const Matrix& outer, float alpha) const;

    AnimationLibrary& library;
    AnimationLibrary::Entry current;
    int depth;
    std::vector<PartState> parts;
    double now = 0;
    int runsLeft = 0;
    std::size_t nextUserData = 0;
};

} // namespace kelp
