#pragma once

#include "engine/scene/component.h"

#include <array>

namespace kelp {

class Fish;

// Moves the picture behind the title. Animals that the player does not own are silhouettes, so the title shows how far
// the collection has come. Everything is built once, as looping timelines that die with this component.
class TitleAnimationManager : public Component {
public:
    // Above this, a type is a main-tank animal, whose picture the layout provides.
    static constexpr int mainTankBase = 1000;
    static constexpr std::array fishTypes{67, 31, 90, 1, 11, 64, 41, 37, 61, 60, 46, 48, 2, 98, 15, 88, 1002};

    // The whole picture.
    static TitleAnimationManager& build(Node& scene);

    // The bubbles and the glints.
    std::array<Handle<Node>, 23> Babbles;
    std::array<Handle<Node>, 5> Kiras;
    Handle<Node> Light1;
    Handle<Node> Light2;
    Handle<Node> Light3;
    // The holder flattens the picture that turns inside it.
    Handle<Node> Shadow;
    Handle<Node> ShadowHontai;
    // Plants that sway about their roots.
    Handle<Node> Acce2;
    Handle<Node> Acce3;
    Handle<Node> Acce6;
    // The shark that patrols, the porcupinefish, and the clownfish that wanders by itself.
    Handle<Fish> Fish1;
    Handle<Fish> Fish3;
    Handle<Fish> Fish4;
    // One for each of `fishTypes`; an empty entry is skipped.
    std::array<Handle<Fish>, fishTypes.size()> Fishes;

protected:
    void onFirstFrame() override { start(Init()); }

private:
    Task Init();
    void SetLightAnime();
    void SetShadowAnime();
    void SetFish1Anime();
    void SetFish2();
    void SetFish3();
    void setSchoolMotion(std::size_t index, Node& animal);
};

} // namespace kelp
