/*
 * Types a message letter by letter between two rows of drifting animals, then offers to share a
 * picture of it. ShowWindow starts the opening sequence, whose end calls startLine(0); from then
 * on onStep reveals the text, and SetMessageText moves on to the next line when one is full.
 * textIndex holds a value only while a line is being typed, so it switches the typing on and off.
 * After the last line the buttons fade in and isPopAnimationNow is cleared.
 */
#include "presentation/completion_pop.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/pictures.h"
#include "frame/sound_manager.h"
#include "presentation/fish_image.h"
#include "presentation/share_pops.h"

namespace kelp {

namespace {

using Message = std::array<const char*, CompPop::lineCount>;

constexpr Message firstMessage{
    "Thanks to your decisions, Director, our", "little aquarium has seen an", "increase in visitors and",
    "popularity. Thank you for your efforts.", "Please continue to enjoy",    "Kelpwick!",
};

constexpr Message laterMessage{
    "Thanks to your decisions, Director, our",
    "little aquarium has really come to life. ",
    "In fact, it's the best in the world. ",
    "Thank you for your efforts.",
    "Please continue to enjoy",
    "Kelpwick!",
};

constexpr float charInterval = 0.075f;
constexpr float pauseBeforeLine = 0.6f;
constexpr float paradeEdge = 600.0f;
constexpr float paradeSpeed = 50.0f;

int randomMarcher() {
    return randomInt(1, 100);
}

} // namespace

void CompPop::setUp() {
    bindButton(ShareButton, &CompPop::OnShareButton);
}

void CompPop::ShowWindow() {
    if (!beginOpening())
        return;
    Sequence(*Pop)
        .at(0.00f, fade(BG, 1.0f, 1.0f).from(0.0f))
        .at(0.15f, fade(PopItems, 1.0f, 1.0f).from(0.0f))
        .call([] { playSE("CompSE2"); })
        .wait(0.8f)
        .onComplete([this] { startLine(0); });

    UIs->hide();
    for (const Handle<Text>& text : AnimeTexts)
        text->setText("");

    StatusManager& sm = StatusManager::Instance();
    // Must be read before the flag is overwritten below, or every showing would pick the later
    // message.
    is2ndComp = sm.CompFlg() != 0;
    sm.SetCompFlg(3);
    SoundManager::Instance().stopFadeBGM(0.5f);
}

void CompPop::onClosing() {
    SoundManager::Instance().playFadeBGM(fmt::format("BGM_{}", StatusManager::Instance().BGMType()), 0.5f);
}

void CompPop::onStep() {
    stepParade();
    stepTyping();
}

// ---- The parade

// An animal faces left, so the row that swims to the right is mirrored.
void CompPop::CreateFishes() {
    for (const auto& [row, direction] : {std::pair{FishArea1, 1.0f}, {FishArea2, -1.0f}}) {
        for (int i = 0; i < FISH_NUM; ++i) {
            FishImage& fish = addMarcher(*row);
            fish.node().setScaleX(-direction);
            // Spaces the six animals 200 apart: the first row starts at -600, -400 and so on up to
            // 400, the second mirrors that. The gap left at the far edge keeps the spacing even
            // when an animal wraps round.
            fish.node().setX(direction * (2 * paradeEdge / FISH_NUM * static_cast<float>(i) - paradeEdge));
            fish.SetType(randomMarcher());
            marchers.emplace_back(fish);
        }
    }
}

void CompPop::stepParade() {
    for (const Handle<FishImage>& fish : marchers) {
        Node& body = fish->node();
        // The mirroring doubles as the direction of travel, so the horizontal scale must stay 1 or
        // -1; any other size would change the speed as well.
        const float direction = -body.scale().x;
        body.setX(body.x() + direction * paradeSpeed * frameSeconds);
        if (direction * body.x() > paradeEdge) {
            // Moves back by the full 1200 rather than to the edge, which keeps the overshoot: 604
            // becomes -596. The animal changes its kind while it is out at the edge.
            body.setX(body.x() - direction * 2 * paradeEdge);
            fish->SetType(randomMarcher());
        }
    }
}

// ---- The message

void CompPop::startLine(std::size_t index) {
    if (index == lineCount) {
        // Without a current line, stepTyping does nothing from here on.
        textIndex.reset();
        UIs->show();
        play(fade(UIs, 1.0f, 0.5f).from(0.0f).delay(1.0f).linear()).onComplete([this] { isPopAnimationNow = false; });
        return;
    }
    textIndex = index;
    curCharNum = 0;
    waitTime = pauseBeforeLine;
    AnimeTexts[index]->setText((is2ndComp ? laterMessage : firstMessage)[index]);
    AnimeTexts[index]->reveal(0);
}

void CompPop::stepTyping() {
    if (!textIndex)
        return;
    waitTime -= frameSeconds;
    if (waitTime > 0.0f)
        return;
    deltaTime += frameSeconds;
    if (deltaTime >= charInterval) {
        // The surplus is dropped, so at most one letter appears per frame. At 60 frames a second a
        // letter takes five frames, about 0.083 seconds.
        deltaTime = 0.0f;
        SetMessageText();
    }
}

// Runs once more than the line has letters, since it starts by revealing none: the nine characters
// of "Kelpwick!" take ten calls, with counts 0 to 9. The typing sound starts with the first letter
// and stops with the last.
void CompPop::SetMessageText() {
    if (curCharNum == 1)
        playSE("TextSE", SoundManager::UNTIL_STOPPED);
    Text& text = *AnimeTexts[*textIndex];
    text.reveal(curCharNum);
    if (curCharNum++ < text.characterCount())
        return;
    SoundManager::Instance().stopSE("TextSE");
    startLine(*textIndex + 1);
}

// ---- Sharing

void CompPop::OnShareButton() {
    // shareFlg covers the time until the share pop is open; after that isOpen() blocks a second
    // press.
    if (shareFlg || sharePop->isOpen())
        return;
    shareFlg = true;
    UIs->hide();
    start(RecordFrame());
}

Picture CompPop::GetClippedTexture(const Picture& texture) {
    return Pro::GetClippedTexture(texture);
}

Task CompPop::RecordFrame() {
    // Waits until the frame has been drawn without the buttons, so they are not in the picture.
    co_await endOfFrame();
    sharePop->SetImage(takeScreenshot(), true);
    sharePop->ShowWindow();
    shareFlg = false;
}

} // namespace kelp
