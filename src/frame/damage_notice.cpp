/*
 * Drives the damage notice from waking to closing, and breaks long paths into lines that fit it.
 * show() fills the window, stores the callback and starts the fade-in; the close button starts the
 * fade-out and runs that callback at once, without waiting for the fade. Both stop the running
 * tasks first, so the two fades do not fight over the opacity. breakPath() stands apart from the
 * window's state and is called by fill() while it lays the window out.
 */
#include "frame/damage_notice.h"

#include "engine/common.h"
#include "frame/click_bindings.h"
#include "frame/sound_manager.h"

#include <algorithm>

namespace kelp {
namespace {

constexpr float fadeSeconds = 0.25f;

bool isContinuationByte(char byte) {
    // In UTF-8 the top two bits of a byte inside a character are 10. For "é", bytes C3 A9, the
    // mask gives C0 for the first and 80 for the second, so only A9 counts.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Each folder with the "/" that ends it, and the file's name.
std::vector<std::string_view> piecesOf(std::string_view path) {
    std::vector<std::string_view> pieces;
    while (!path.empty()) {
        // Without a "/" find() gives npos, and min() turns that into the last index, so the rest
        // is taken whole: "a/bc" gives "a/" and "bc".
        const std::size_t end = std::min(path.find('/'), path.size() - 1) + 1;
        pieces.push_back(path.substr(0, end));
        path.remove_prefix(end);
    }
    return pieces;
}

} // namespace

void DamageNotice::onWake() {
    buildLayout();
    Pop->hide();
    bindClick(this, CloseButton, &DamageNotice::OnCloseButton);
}

void DamageNotice::show(std::string headline, std::vector<std::string> lines, std::filesystem::path copy,
                        std::function<void()> onClosed) {
    fill(std::move(headline), lines, copy);
    closedCallback = std::move(onClosed);
    isClosing = false;
    // A fade-out that is still running would otherwise hide the window that has just been filled.
    stopTasks();
    start(fadeIn());
}

bool DamageNotice::isOpen() const {
    return Pop->isShown();
}

void DamageNotice::OnCloseButton() {
    if (isClosing)
        return;
    isClosing = true;
    playSE("NGSE");
    stopTasks();
    start(fadeOut());
    // The member is emptied before the call, so a callback that calls show() can store a new one
    // without losing it.
    if (const auto closed = std::exchange(closedCallback, nullptr))
        closed();
}

// Tasks and not sequences, because a scene change kills every tween, which would leave the window half open.
Task DamageNotice::fadeIn() {
    Pop->show();
    for (float time = 0.0f; time < fadeSeconds; time += frameSeconds) {
        Pop->setAlpha(time / fadeSeconds);
        co_await nextFrame();
    }
    Pop->setAlpha(1.0f);
}

// It takes touches until it has gone.
Task DamageNotice::fadeOut() {
    // Starting from the present opacity avoids a jump when the window is closed during its
    // fade-in.
    const float from = Pop->alpha();
    for (float time = 0.0f; time < fadeSeconds; time += frameSeconds) {
        Pop->setAlpha(from * (1.0f - time / fadeSeconds));
        co_await nextFrame();
    }
    Pop->hide();
    isClosing = false;
}

std::vector<std::string> breakPath(std::string_view path, float width,
                                   const std::function<float(std::string_view)>& widthOf) {
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](std::string_view more) { return widthOf(line + std::string(more)) <= width; };
    const auto endLine = [&] {
        if (!line.empty())
            lines.push_back(std::exchange(line, {}));
    };
    for (const std::string_view piece : piecesOf(path)) {
        if (fits(piece)) {
            line += piece;
            continue;
        }
        endLine();
        if (fits(piece)) {
            line = piece;
            continue;
        }
        // A name longer than a line by itself is broken where it must be, between characters.
        for (std::size_t begin = 0; begin < piece.size();) {
            std::size_t end = begin + 1;
            while (end < piece.size() && isContinuationByte(piece[end]))
                ++end;
            const std::string_view character = piece.substr(begin, end - begin);
            // On an empty line endLine() does nothing, so a character wider than `width` still
            // gets a line and the loop moves on.
            if (!fits(character))
                endLine();
            line += character;
            begin = end;
        }
    }
    endLine();
    return lines;
}

} // namespace kelp
