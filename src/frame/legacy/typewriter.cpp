/*
 * Reveals a line gradually: type() resets the count, and each step adds to it until it reaches the
 * length.
 */
#include "frame/legacy/typewriter.h"

#include "engine/common.h"

#include <algorithm>

namespace kelp::legacy {

void Typewriter::type(std::string line) {
    Text& text = node().get<Text>();
    text.setText(std::move(line));
    length = static_cast<float>(text.characterCount());
    reveal(0.0f);
}

void Typewriter::onStep() {
    if (isTyping())
        reveal(shown + charactersPerSecond * frameSeconds);
}

void Typewriter::reveal(float count) {
    // The clamp lets the last step land exactly on length, which ends isTyping().
    shown = std::clamp(count, 0.0f, length);
    node().get<Text>().reveal(static_cast<int>(shown));
}

} // namespace kelp::legacy
