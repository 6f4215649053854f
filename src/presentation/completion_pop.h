#pragma once

#include "ui/pop_window.h"

#include <array>
#include <optional>

namespace kelp {

class FishImage;
class Picture;
class SharePop;
class Text;

// Thanks the player for finishing the collection, once: a message is typed between two rows of parading animals. It
// counts as animating until its buttons have faded in.
class CompPop : public PopWindow {
public:
    static constexpr int FISH_NUM = 6;
    // Four lines of thanks, then two of farewell.
    static constexpr std::size_t lineCount = 6;

    static CompPop& build(Node& parent);

    std::array<Handle<Text>, lineCount> AnimeTexts;
    Handle<Node> FishArea1;
    Handle<Node> FishArea2;
    // Holds both buttons. It is hidden for the picture, and the share pop brings it back.
    Handle<Node> UIs;
    Handle<Node> ShareButton;
    Handle<SharePop> sharePop;

    void ShowWindow() override;
    static Picture GetClippedTexture(const Picture& texture);

protected:
    void setUp() override;
    void onFirstFrame() override { CreateFishes(); }
    void onStep() override;
    void onClosing() override;

private:
    static FishImage& addMarcher(Node& row);
    void CreateFishes();
    void stepParade();
    void stepTyping();
    void startLine(std::size_t index);
    void SetMessageText();
    void OnShareButton();
    Task RecordFrame();

    // The first row swims to the right, the second to the left.
    std::vector<Handle<FishImage>> marchers;

    // The line being typed.
    std::optional<std::size_t> textIndex;
    int curCharNum = 0;
    float deltaTime = 0.0f;
    float waitTime = 0.0f;
    // The collection had been finished before, when it was smaller.
    bool is2ndComp = false;
    bool shareFlg = false;
};

} // namespace kelp
