#pragma once

#include "ui/message_pop.h"

namespace kelp {

class stage1;

// Walks the player through the first small tank: three lines, a notice on heart coins and one on how to play. The game
// opens neither this nor the longer TutorialPop.
class TutorialBasePop : public MessagePop {
public:
    enum class PopType { Arrow = 0, Middle = 1, Big = 2 };

    static TutorialBasePop& build(Node& parent, stage1& st1);

    TutorialBasePop();

    // The three layouts, and the title that the two notices share.
    Handle<Node> ArrowType;
    Handle<Node> MiddleType;
    Handle<Node> BigType;
    Handle<Node> Title;
    Handle<Text> TitleSubText;
    // The tappable hole in the cover.
    Handle<Node> Hole;
    Handle<Node> ArrowImg;
    Handle<Text> Middle_Text;
    Handle<Node> Middle_OKButton;
    Handle<Node> Big_OKButton;
    Handle<stage1> st1Obj;

    virtual void SetType(PopType typeIn);
    // Puts the hole on the stage, and the arrow on its upper edge.
    void SetArrowInfo(Vec2 centre, Vec2 size);

protected:
    TutorialBasePop(std::span<const std::string_view> lines, int lineBeforeNotices);

    void addContent(stage1& st1);

    void setUp() override;
    void OnTapArea() override;
    void onClosing() override;

    // Fades one layout out and the next in.
    void ChangePopType(PopType nextType, std::string subTitle);
    // Between the two fades.
    virtual void onTypeChanged(PopType type);
    virtual void OnBOKButton() { CloseWindow(); }

private:
    void OnHole();
    void showHeartCoinNotice();

    int noticeLine;
};

// The same with one more line before the notices and two after them.
class TutorialPop : public TutorialBasePop {
public:
    static TutorialPop& build(Node& parent, stage1& st1);

    TutorialPop();

    void SetType(PopType typeIn) override;
    void InitMessageText(int index) override;

protected:
    void onTypeChanged(PopType type) override;
    void OnBOKButton() override;
};

} // namespace kelp
