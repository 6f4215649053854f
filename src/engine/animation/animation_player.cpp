/*
 * Plays one animation on the stage, a fixed step at a time, and draws its cells as sprites. All
 * players share one library and one sprite cache through an engine service, while each keeps its
 * own playback and mode. setAnimation chooses the playback, play starts it, onStep moves it on and
 * raises the keys it passed, and draw and bounds read the cells of the moment. A missing animation
 * or part is reported rather than thrown, and the player carries on.
 */
#include "engine/animation/animation_player.h"

#include "engine/animation/playback.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/painter.h"

#include <algorithm>
#include <unordered_map>

namespace kelp {
namespace {

// What all of a game's players share.
struct Animations {
    AnimationLibrary library{engine().config().assetFolder + "/animations"};
    std::unordered_map<std::string, Sprite> sprites;

    const Sprite& sprite(const std::string& name) {
        Sprite& sprite = sprites[name];
        // A new entry starts out as an empty Sprite and is looked up by name here. One that stays
        // empty is looked up again at the next call.
        if (!sprite)
            sprite = Sprite::named(name);
        return sprite;
    }
};

Animations& animations() {
    return engine().service<Animations>();
}

// Animation files have y downward, as the drawings do; the stage has it upward.
Transform toStage(const Playback::Matrix& m) {
    // Flipping y before and after the matrix changes the sign of b, c and ty, and leaves a, d and
    // tx alone.
    return {{m.a, -m.b}, {-m.c, m.d}, {m.tx, -m.ty}};
}

// Tests seldom draw, so a missing sprite has to come to light before that.
void checkSprites(const Playback& playback) {
    playback.forEachSprite([](const std::string& name) { animations().sprite(name); });
}

} // namespace

// Unless the mode is Stopped, there is a playback: play does nothing without one, and setAnimation
// stops before it touches it. isPlaying and onStep rely on this when they use the playback
// unchecked.
struct AnimationPlayer::State {
    enum class Mode { Stopped, Playing, Paused };

    std::string name;
    // Empty if the animation is missing; the player then shows nothing and is never playing.
    std::optional<Playback> playback;
    Mode mode = Mode::Stopped;
    bool areSpritesChecked = false;
    std::vector<Playback::Cell> cells;

    // Runs `change`, which returns false if the part does not exist. Both that and a runtime_error
    // are only reported. Without a playback nothing is said, since setAnimation has already
    // reported the failure.
    template <class Change>
    void changePart(std::string_view part, const Change& change) {
        try {
            if (playback && !change(*playback))
                reportFailure(fmt::format("The animation {} has no part {}.", name, part));
        } catch (const std::runtime_error& error) {
            reportFailure(error.what());
        }
    }

    // Refills one list that is kept to spare allocations, so the result is valid only until the
    // next call.
    const std::vector<Playback::Cell>& shownCells() {
        cells.clear();
        if (playback)
            playback->collectCells(cells);
        return cells;
    }
};

AnimationPlayer::AnimationPlayer(std::string_view animation) : state_(std::make_unique<State>()) {
    setAnimation(animation);
}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::setAnimation(std::string_view animation) {
    stop();
    state_->name = animation;
    auto& playback = state_->playback;
    try {
        const auto found = animations().library.find(animation);
        // The library keeps one copy of each file, so equal addresses mean the same file. The
        // playback then only switches animation instead of being built anew.
        if (playback && found.file == &playback->file()) {
            playback->select(found.animation->name);
        } else {
            playback.emplace(animations().library, animation);
            state_->areSpritesChecked = false;
        }
    } catch (const std::runtime_error& error) {
        // Drops the former animation too, so that the player shows nothing rather than the wrong
        // thing.
        playback.reset();
        reportFailure(error.what());
    }
}

void AnimationPlayer::play() {
    // A looping animation repeats until it is stopped, and any other runs once.
    play(state_->playback && state_->playback->animation().loops ? forever : 1);
}

void AnimationPlayer::play(int times, int startFrame) {
    if (!state_->playback)
        return;
    // Zero or a negative count means forever. The start is given in frames and turned into seconds
    // with the length of a step.
    state_->playback->restart(times > 0 ? times : Playback::forever, float(startFrame) * frameSeconds);
    state_->mode = State::Mode::Playing;
}

void AnimationPlayer::stop() {
    state_->mode = State::Mode::Stopped;
}

// stop alone leaves the playback where it is, so play is called first to restart it at frame 0.
void AnimationPlayer::rewind() {
    play();
    stop();
}

void AnimationPlayer::setPaused(bool isPaused) {
    // A stopped player ignores this, so lifting a pause cannot start it.
    if (state_->mode != State::Mode::Stopped)
        state_->mode = isPaused ? State::Mode::Paused : State::Mode::Playing;
}

bool AnimationPlayer::isPlaying() const {
    return state_->mode != State::Mode::Stopped && !state_->playback->hasEnded();
}

bool AnimationPlayer::isPaused() const {
    // The mode stays Paused if the animation has already ended, but such a player counts as
    // neither playing nor paused.
    return isPlaying() && state_->mode == State::Mode::Paused;
}

float AnimationPlayer::seconds() const {
    return state_->playback ? state_->playback->animation().length : 0.0f;
}

void AnimationPlayer::setPartHidden(std::string_view part, bool isHidden) {
    state_->changePart(part, [&](Playback& playback) { return playback.hidePart(part, isHidden); });
}

void AnimationPlayer::setPartCell(std::string_view part, Sprite cell) {
    state_->changePart(part, [&](Playback& playback) { return playback.setCell(part, cell.name()); });
}

void AnimationPlayer::setPartInstance(std::string_view part, std::string_view animation) {
    state_->changePart(part, [&](Playback& playback) { return playback.setInstance(part, animation); });
    // The new instance may bring in other sprites, so the next step checks them again.
    state_->areSpritesChecked = false;
}

bool AnimationPlayer::hasPart(std::string_view part) const {
    return state_->playback && state_->playback->hasPart(part);
}

Sprite AnimationPlayer::cell(std::string_view cellMap, std::string_view name) const {
    if (!state_->playback)
        return {};
    const auto& maps = state_->playback->file().cellMaps;
    if (const auto map = maps.find(cellMap); map != maps.end())
        if (const auto found = map->second.find(name); found != map->second.end())
            return Sprite::named(found->second);
    reportFailure(fmt::format("The animation {} has no cell {} in a map {}.", state_->name, name, cellMap));
    return {};
}

std::vector<std::string> AnimationPlayer::shownSprites() const {
    std::vector<std::string> names;
    for (const Playback::Cell& cell : state_->shownCells())
        names.push_back(*cell.sprite);
    return names;
}

Rect AnimationPlayer::bounds() const {
    // Starts without a rectangle, because joining the cells to an empty Rect would stretch the
    // result to that one's position.
    std::optional<Rect> all;
    for (const Playback::Cell& cell : state_->shownCells()) {
        const Rect one = toStage(cell.matrix).bounds(animations().sprite(*cell.sprite).rect());
        all = !all ? one
                   : Rect::fromEdges(std::min(all->left(), one.left()), std::min(all->bottom(), one.bottom()),
                                     std::max(all->right(), one.right()), std::max(all->top(), one.top()));
    }
    return all.value_or(Rect{});
}

void AnimationPlayer::draw(Painter& painter) const {
    Animations& shared = animations();
    for (const Playback::Cell& cell : state_->shownCells()) {
        // A sprite that was not found is skipped, and the other cells are still drawn.
        if (const Sprite& sprite = shared.sprite(*cell.sprite))
            painter.drawSprite(sprite, sprite.rect(), toStage(cell.matrix), Color::white().withAlpha(cell.alpha));
    }
}

void AnimationPlayer::onStep() {
    // Comes before the test of the mode, so that the sprites of a player that never plays are
    // checked as well. The exchange makes this happen once until the flag is cleared.
    if (state_->playback && !std::exchange(state_->areSpritesChecked, true))
        checkSprites(*state_->playback);
    if (state_->mode != State::Mode::Playing)
        return;
    // Listeners may restart or replace the animation, so they hear of the keys only after the step.
    std::vector<std::string> passed;
    state_->playback->advance(frameSeconds, passed);
    // The texts are in a local list, so a listener that replaces the playback does not disturb the
    // loop.
    for (const std::string& text : passed)
        keyReached.raise(text);
}

} // namespace kelp
