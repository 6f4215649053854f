#pragma once

#include "engine/tween/tween.h"

#include <memory>

namespace kelp {

class Timeline;

// Tweens and calls on one timeline. It starts by itself, with the next round of tweens, so build it in one go:
//
//     blink = Sequence(*this).append(fade(mark, 1, 0.5f)).wait(0.5f).append(fade(mark, 0, 0.5f)).loopForever();
//
// A Sequence is only a reference to the timeline, which the engine owns: dropping or replacing it stops nothing, and
// one that is default-made or over can still be asked and killed. Where tweens overlap, the one that began later wins.
// Callbacks may start and kill anything, this sequence included.
class Sequence {
public:
    Sequence() = default;
    // It dies, without callbacks, when `owner` is destroyed.
    explicit Sequence(Handle<const Object> owner);

    // At the end of everything so far.
    Sequence& append(Tween tween);
    // Together with the last thing appended.
    Sequence& join(Tween tween);
    Sequence& at(float time, Tween tween);
    Sequence& wait(float duration);
    Sequence& call(std::function<void()> callback);
    Sequence& callAt(float time, std::function<void()> callback);

    // Waits before the first pass only.
    Sequence& delay(float duration);
    // Bends the whole timeline; linear unless set.
    Sequence& ease(Ease ease);
    // Each pass starts again from the values that the first pass read.
    Sequence& loop(int passes);
    Sequence& loopForever();

    Sequence& onStart(std::function<void()> callback);
    Sequence& onUpdate(std::function<void()> callback);
    // At the end of every pass.
    Sequence& onPassComplete(std::function<void()> callback);
    // The sequence no longer counts as playing when this runs.
    Sequence& onComplete(std::function<void()> callback);

    // Neither over nor killed; it may be paused.
    bool isAlive() const;
    bool isPlaying() const;
    void pause();
    void resume();
    // Back to the start values, playing. Only while it is alive.
    void restart();
    // Leaves every value where it is and calls nothing.
    void kill();

private:
    friend Sequence play(Tween tween);
    static Sequence ownedByTarget(Tween tween);
    Timeline& timeline() const;

    std::shared_ptr<Timeline> timeline_;
};

// Runs one tween as a sequence that its target owns.
Sequence play(Tween tween);

// Kills the sequences that `owner` owns, which include the tweens played on it alone.
void killTweens(const Handle<const Object>& owner);
void killAllTweens();

} // namespace kelp
