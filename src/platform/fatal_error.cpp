#include "platform/fatal_error.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <algorithm>
#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace kelp {

namespace {

// The box does not wrap its text, and a sentence that names a file would run off a small screen. A line is counted in
// bytes: a character of several, such as a Japanese one, is drawn no wider than as many letters.
constexpr std::size_t BOX_LINE_LENGTH = 72;

// SDL shows the box from a process that it forks, or through a program that such a process starts, and waits for it.
// Ended meanwhile, by a signal or otherwise, the game would leave that process behind with the box on the screen. So,
// while this thread waits, what it forks dies with it, and a program started from there gets none of the game's
// descriptors but the standard streams. The child of a fork is a copy of the thread that forked, this variable
// included.
thread_local pid_t waitingGame = 0;

void tieToTheWaitingGame() {
    if (waitingGame == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the fork returned.
    if (getppid() != waitingGame)
        _exit(1);
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
}

// Where a line of at most `width` bytes ends within a longer word: before a character, so that a UTF-8 sequence stays
// whole.
std::size_t cutWithin(std::string_view word, std::size_t width) {
    const auto isContinuation = [&](std::size_t at) { return at < word.size() && (word[at] & 0xC0) == 0x80; };
    std::size_t cut = width;
    while (cut > 0 && isContinuation(cut))
        --cut;
    if (cut > 0)
        return cut;
    // A character longer than the line has one of its own.
    do
        ++cut;
    while (isContinuation(cut));
    return cut;
}

} // namespace

void reportFatalError(const std::string& sentence) {
    writeLine(sentence);
    [[maybe_unused]] static const int tied = pthread_atfork(nullptr, nullptr, tieToTheWaitingGame);
    waitingGame = getpid();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelpwick cannot run", wrapLines(sentence, BOX_LINE_LENGTH).c_str(),
                             nullptr);
    waitingGame = 0;
}

std::string wrapLines(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            breakLine();
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        while (word.size() > width) {
            const std::size_t cut = cutWithin(word, width);
            if (cut == word.size())
                break;
            wrapped += word.substr(0, cut);
            word.remove_prefix(cut);
            breakLine();
        }
        wrapped += word;
        lineLength += word.size();
        start = end + 1;
    }
    return wrapped;
}

} // namespace kelp
