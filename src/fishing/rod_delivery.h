#pragma once

#include "engine/scene/node.h"

#include <array>

namespace kelp {

class GuageController;
class Text;

// The truck on its way with new rods. Every tap on the scene hurries it along and shortens the wait.
class DeliDisplay : public Component {
public:
    // The width of the view and of one piece of scenery.
    static constexpr float pieceWidth = 453.0f;

    static DeliDisplay& build(Node& parent, Vec2 at);

    Handle<Node> Truck_wheel1;
    Handle<Node> Truck_wheel2;
    Handle<Node> Trcuk_Hontai;
    Handle<Node> Hand;
    Handle<Node> BG;
    // Two sceneries of two pieces each; one is chosen.
    std::array<Handle<Node>, 2> BGType1;
    std::array<Handle<Node>, 2> BGType2;

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    void OnTap();

    // Steps of extra speed, each lasting half a second.
    int accelCnt = 0;
    float accelTime = 0.0f;
};

// The time until the rods come, and a road on which the truck drives from right to left.
class DeliveryGauge : public Component {
public:
    // The road begins at `truckXR` and ends `truckMoveWidth` to the left of it.
    static DeliveryGauge& build(Node& parent, float y, float truckXR, float truckMoveWidth);

    Handle<Text> Guage_TimeText;
    Handle<GuageController> guageController;
    Handle<Node> Truck;
    Handle<Node> Arrow;
    float truckXR = 0.0f;
    float truckMoveWidth = 0.0f;

protected:
    void onEnable() override { refresh(); }
    void onStep() override;

private:
    void refresh() const;

    float coolTimeDispDT = 0.0f;
};

// Three sparkles that twinkle on a golden rod.
class RodKiraEffect : public Component {
public:
    static RodKiraEffect& build(Node& parent, Vec2 at);

    std::array<Handle<Node>, 3> Kiras;

protected:
    void onFirstFrame() override;
};

} // namespace kelp
