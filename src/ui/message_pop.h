#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <span>

namespace kelp {

class Text;

// A pop that types its lines one character at a time and waits for a tap after each. There is no skipping.
class MessagePop : public PopWindow {
public:
    Handle<Text> MessageText;
    // Both are shown only while the pop waits for a tap.
    Handle<Node> TapArea;
    Handle<Node> TapMark;

    void ShowWindow() override;
    virtual void InitMessageText(int index);
    // Starts the mark blinking. A line that waits for another answer leaves the tap area hidden.
    virtual void EnableTap(bool isTapAreaEnable);

protected:
    enum class MessageState { NotStarted = -1, Typing, Pausing, WaitingForTap };

    // `lines` must outlive the pop. `pause` is not seconds: see onStep().
    MessagePop(std::span<const std::string_view> lines, float secondsPerCharacter, float pause)
        : messages(lines), charInterval(secondsPerCharacter), pauseLength(pause) {}

    // Subclasses that override these call them too.
    void setUp() override;
    void onStep() override;
    void onDisable() override;
    // Starts the first line.
    void onOpened() override { InitMessageText(0); }

    // As the first character of a line appears: the moment for its picture, arrow or sound.
    virtual void onCue(int /*index*/) {}
    // Goes on to the next line, or closes after the last.
    virtual void OnTapArea();

    int messageNum() const { return static_cast<int>(messages.size()); }

    int textIndex = -1;
    MessageState messageState = MessageState::NotStarted;
    // When a typing sound that is still running is stopped: as a line starts, or else just before it starts again.
    bool stopsSoundAsLineStarts = true;

private:
    void typeCharacter();

    std::span<const std::string_view> messages;
    float charInterval;
    float pauseLength;
    int curCharNum = 0;
    float deltaTime = 0.0f;
    float waitTime = 0.0f;
    Sequence tapMarkAnimeSeq;
};

} // namespace kelp
