#pragma once

#include "engine/scene/component.h"

#include <string>

namespace kelp {

// The script of the first scene: it lets the root have its first frame, then opens the title.
class PreTitleScene : public Component {
public:
    std::string StartScene = "TitleScene";

protected:
    void onWake() override { start(SystemStartUp()); }

private:
    Task SystemStartUp();
};

} // namespace kelp
