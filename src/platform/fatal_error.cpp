#include "platform/fatal_error.h"

#include <SDL.h>
#include <fmt/core.h>

namespace kelp {

void reportFatalError(const std::string& sentence) {
    fmt::print(stderr, "{}\n", sentence);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelpwick cannot run", sentence.c_str(), nullptr);
}

} // namespace kelp
