#include "platform/share_sheet.h"

#include "engine/engine.h"

#include <SDL.h>

namespace kelp {

bool ShareSheet::share(Item item) {
    const std::string text = item.link.empty() ? item.text : item.text + " " + item.link;
    lastItem = std::move(item);
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

ShareSheet& shareSheet() {
    return engine().service<ShareSheet>();
}

} // namespace kelp
