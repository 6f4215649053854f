#pragma once

#include "ads/rewarded_video.h"
#include "data/master_data.h"
#include "ui/pop_window.h"

namespace kelp {

class Image;
class Text;

// One day of the login bonus's week.
class LogboItem : public Component {
public:
    Handle<Image> ItemImage;
    Handle<Node> CountItem;
    Handle<Text> CountText;
    // The day's stamp.
    Handle<Node> GetMark;

    void SetInfo(const LogboData& data, bool isLarge);
};

// A day's reward at full size: today's, or tomorrow's on the second page.
struct LogboPrize {
    Handle<Node> root;
    Handle<Image> ItemImage;
    Handle<Text> DayText;
    Handle<Text> ItemText;
    Handle<Text> CountText;
    // These two fade in once the page stands.
    Handle<Node> Mark;
    Handle<Node> Texts;
    // The decoration of the seventh day.
    Handle<Node> Gold;

    void show(int day, const LogboData& data) const;
};

// The daily present. It is paid as the pop opens, and a video pays it once more. The first close button turns to
// tomorrow's present and the second closes.
class LogBoPop : public PopWindow {
public:
    static constexpr int daysInCycle = 7;

    static LogBoPop& build(Node& parent);

    // Today's page is `PopItems`.
    LogboPrize TodayItem;
    std::vector<Handle<LogboItem>> Items;
    Handle<Node> ADButton;
    // Before and after the doubling.
    Handle<Node> DefaultItem;
    Handle<Node> TwiceItem;
    Handle<Node> TwiceMark;

    Handle<Node> PopItems2;
    LogboPrize NextdayItem;
    Handle<Node> CloseButton2;

    void ShowWindow() override;
    void OnCloseButton() override { ShowNextDayWindow(); }

protected:
    void setUp() override;

private:
    void SetDay(int day);
    void ApplyLogbo() const;
    void SetPop(bool isTwice);
    void PlayReword();
    void RewordCallback();
    void ShowNextDayWindow();

    RewardedVideo video;
    int today = 1;
    LogboData data;
};

} // namespace kelp
