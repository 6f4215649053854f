#pragma once

#include "ads/rewarded_video.h"
#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class ShowSharePop;
class Text;

// Ends a show: it counts up the hearts and the earnings, stamps a grade and offers to double the earnings.
class ShowResultPop : public PopWindow {
public:
    // By grade, best first.
    static constexpr std::array<std::string_view, 4> resultTexts{"That was the best show ever!", "What a great show!",
                                                                 "Pretty good show.", "Not a bad effort."};

    // Its share pop is built over it.
    static ShowResultPop& build(Node& parent);
    static int gradeOf(int point);

    Handle<Node> AdButton;
    Handle<Node> ShareButton;
    // The stamp, and its picture for each grade.
    Handle<Node> ResultImage;
    std::array<Handle<Node>, 4> ResultImages;
    // The counters of normal and of rainbow hearts.
    Handle<Node> BubbleItem1;
    Handle<Node> BubbleItem2;
    Handle<Text> Bubble1Cnt;
    Handle<Text> Bubble2Cnt;
    Handle<Text> BaseMoneyText;
    Handle<Text> AddMoneyText;
    Handle<Text> TotalMoneyText;
    Handle<ShowSharePop> sharePop;

    // Also books the show: the cool-down starts again and the achievements count it.
    void SetShowData(int bubbleNum1, int bubbleNum2, int pointIn, double showPer);
    // The buttons wait until the stamp has landed.
    void ShowWindow() override;

protected:
    void setUp() override;
    void onClosing() override;

private:
    static constexpr float ANIME_TIME = 1.0f;

    void countUp();
    void stampGrade();
    void setTwiced(bool isDoubled);
    void PlayReword();
    void RewordCallback();
    void OnShareButton();

    RewardedVideo video;
    Sequence loopSeq;
    int resultType = 3;
    // The extra money that the show earned, and how much of it the lowest multiplier would have.
    double bonusResult = 0;
    double baseMoney = 0;
    bool isNoAdd = false;
    bool isTwiced = false;
};

} // namespace kelp
