#include "platform/share_sheet.h"

#include "engine/engine.h"

#include <SDL.h>

namespace kelp {
namespace {

// The shared texts break their lines with carriage returns, as the phone's share sheet wants them. Pasted here, a
// bare carriage return keeps everything on one line, so each line break becomes a line feed.
std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}

} // namespace

bool ShareSheet::share(Item item) {
    const std::string text = withLineFeeds(item.link.empty() ? item.text : item.text + " " + item.link);
    lastItem = std::move(item);
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

ShareSheet& shareSheet() {
    return engine().service<ShareSheet>();
}

} // namespace kelp
