#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class Confetti;
class Image;

// Announces a new fishing level over the whole screen, and closes at a tap anywhere.
class LevelUpPop : public PopWindow {
public:
    static LevelUpPop& build(Node& parent);

    Handle<Node> TapArea;
    Handle<Node> Base;
    // The two captions under the number.
    Handle<Node> Terop;
    Handle<Node> Terop2;
    // The digits, from the left.
    std::array<Handle<Image>, 3> Levels;
    Handle<Node> Light;
    Handle<Node> Title;
    Handle<Node> TapMark;
    Handle<Confetti> confetti;

    void SetLevel(int levelIn);
    void ShowWindow() override;

protected:
    void setUp() override { bindButton(TapArea, &LevelUpPop::CloseWindow); }
    void onClosing() override { tapAnimeSeq.kill(); }

private:
    // Answers with the time at which the last has settled.
    float dropDigits(Sequence& opening) const;
    void blinkTapMark();

    std::size_t digitCount = 0;
    Sequence tapAnimeSeq;
};

} // namespace kelp
