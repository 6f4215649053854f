#pragma once

#include "engine/scene/component.h"

#include <string>

namespace kelp::legacy {

// Types a line into the Text on its node.
class Typewriter : public Component {
public:
    float charactersPerSecond = 20.0f;
    bool isSkippable = true;

    void type(std::string line);
    bool isTyping() const { return shown < length; }
    void skip() { reveal(length); }

protected:
    void onStep() override;

private:
    void reveal(float count);

    // In characters.
    float shown = 0.0f;
    float length = 0.0f;
};

} // namespace kelp::legacy
