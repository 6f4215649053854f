#pragma once

#include "engine/scene/node.h"
#include "platform/local_ad_network.h"

namespace kelp {

class AnimationPlayer;
class Image;
class Text;

// The local network's video: a main-tank animal swims by with the fact from its page of the book. It moves by the
// network's count of frames, because a scene change would kill a tween.
class VideoClip : public Component {
public:
    static VideoClip& build(Node& parent);

    Handle<AnimationPlayer> Animal;
    Handle<Text> NameText;
    Handle<Text> FactText;
    Handle<Text> CountText;
    Handle<Image> Progress;
    std::vector<Handle<Node>> Bubbles;
    Handle<Node> CloseVideoButton;

    void present(const LocalAdNetwork::Video& video);

protected:
    void onWake() override;
    void onEnable() override;

private:
    // Clips take turns, from a place that the clock picks.
    std::size_t turn = 0;
};

// Draws the ads of the local network, above every scene and for as long as the game runs.
class LocalAdDisplay : public Component {
public:
    static LocalAdDisplay& build(Node& parent);

    // Each is drawn at its node's size, and scaled to where the network has it.
    Handle<Node> Banner;
    Handle<Node> Rectangle;
    Handle<VideoClip> clip;

protected:
    void onEnable() override { start(followNetwork()); }

private:
    Task followNetwork();
};

} // namespace kelp
