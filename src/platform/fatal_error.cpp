#include "platform/fatal_error.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace kelp {

void reportFatalError(const std::string& sentence) {
    writeLine(sentence);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelpwick cannot run", sentence.c_str(), nullptr);
}

} // namespace kelp
