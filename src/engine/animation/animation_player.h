#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"
#include "engine/tasks/event.h"

namespace kelp {

// Draws and plays a keyframe animation from assets/animations/. An animation is named "file:animation". Until it is
// played it shows its first frame; when it ends it stays on its last. It advances only while its node is visible.
// A missing animation, part or cell is reported as a failure.
class AnimationPlayer : public Graphic {
public:
    static constexpr int forever = 0;

    explicit AnimationPlayer(std::string_view animation);
    ~AnimationPlayer() override;

    // Stops and shows the first frame of another animation.
    void setAnimation(std::string_view animation);

    // From the start: once, or for ever if the animation says `loop`.
    void play();
    // `times` runs, the first of them from `startFrame`, counted in frames of 1/60 s.
    void play(int times, int startFrame = 0);
    // Stays on the frame that it shows.
    void stop();
    // Stops on the first frame.
    void rewind();
    void setPaused(bool isPaused);
    // True while it is paused, too.
    bool isPlaying() const;
    bool isPaused() const;
    // Of one run.
    float seconds() const;

    // These outlast playing, stopping and the animation's own tracks. They reach parts of that name in nested
    // animations too, or, named "outer/inner", only those inside the part "outer". An instance may also be named
    // ":animation": another one of the file that is there now.
    void setPartHidden(std::string_view part, bool isHidden);
    void setPartCell(std::string_view part, Sprite cell);
    void setPartInstance(std::string_view part, std::string_view animation);
    bool hasPart(std::string_view part) const;
    // A sprite of one of the file's cell maps.
    Sprite cell(std::string_view cellMap, std::string_view name) const;

    // The names of the sprites that it shows now, back to front.
    std::vector<std::string> shownSprites() const;

    // Raised with a key's text when playback passes it.
    Event<const std::string&> keyReached;

    Rect bounds() const override;
    void draw(Painter& painter) const override;

protected:
    void onStep() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kelp
