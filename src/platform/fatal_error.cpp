#include "platform/fatal_error.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <algorithm>

namespace kelp {

namespace {

// The box does not wrap its text, and a sentence that names a file would run off a small screen.
constexpr std::size_t BOX_LINE_LENGTH = 72;

} // namespace

void reportFatalError(const std::string& sentence) {
    writeLine(sentence);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelpwick cannot run", wrapLines(sentence, BOX_LINE_LENGTH).c_str(),
                             nullptr);
}

std::string wrapLines(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
        start = end + 1;
    }
    return wrapped;
}

} // namespace kelp
