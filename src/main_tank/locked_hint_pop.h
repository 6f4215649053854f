#pragma once

#include "ui/pop_window.h"

namespace kelp {

class stage1;
class Text;

// Tells the player that one more kind of animal opens the main tank and the DX capsule machine, and offers the way to
// the fishing grounds.
class BTUnrelPop : public PopWindow {
public:
    static BTUnrelPop& build(Node& parent);

    Handle<Node> FishingButton;
    Handle<Text> CntText;
    Handle<Node> TankImage;
    Handle<Node> GachaImage;
    Handle<Node> Fukidashi;
    Handle<stage1> stage1Obj;

    // Which of the two was touched.
    void SetType(bool isTank);

protected:
    void setUp() override;
};

} // namespace kelp
