#pragma once

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace kelp {

class Text;

// The show's part of the HUD: the score, and a gauge that changes colour as it fills.
class ShowUI : public Component {
public:
    // The gauge's width at the end of each of its segments.
    static constexpr float w1 = 121.3f;
    static constexpr float w2 = 188.0f;
    static constexpr float w3 = 273.0f;

    static ShowUI& build(Node& parent);

    // Its width uncovers the gauge.
    Handle<Node> MaskRect;
    // Blue, yellow, red, and the rainbow with its glow for a full gauge.
    Handle<Node> Guage_B;
    Handle<Node> Guage_Y;
    Handle<Node> Guage_R;
    Handle<Node> Guage_RB;
    Handle<Node> Guage_RB_Effe;
    Handle<Text> PointText;

    void SetPoint(int point);
    // The gauge creeps up to the fraction. Only 0 takes it back, at once.
    void SetGuagePer(float perIn);

protected:
    void onStep() override;

private:
    void SetRBAnime();
    void setMaskWidth(float width) { MaskRect->setSize({width, MaskRect->size().y}); }

    Sequence effectSeq;
    float goalSize = 0.0f;
};

} // namespace kelp
