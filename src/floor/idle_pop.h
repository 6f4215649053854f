#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

#include <cstdint>

namespace kelp {

class CoinGetAnime;
class Image;
class Text;
class stage1;

// Pays the money earned while the player was away. The seconds stay in the saved idle pool until it has paid them, so
// quitting with the pop open loses nothing.
class HouchiPop : public PopWindow {
public:
    static constexpr float gaugeWidth = 402.0f;
    // The offer's line: under the next stage's price, where that price's hint covers it; or, when every stage is
    // open, midway between the sales and the buttons.
    static constexpr Vec2 offerPlace{-80.0f, -130.0f};
    static constexpr Vec2 offerPlaceAlone{0.0f, -86.0f};

    static HouchiPop& build(Node& parent, stage1& st1);

    Handle<Node> AdButton;
    Handle<Text> MMonyeText;
    Handle<Node> MMoneyMark;
    Handle<Text> KyakuNumText; // visitors
    Handle<Node> Guage_MovableItem;
    Handle<Text> HouchiTimeText;
    Handle<Image> FavImg;
    // The next fishing stage's price, and the hint that doubling would pay for it.
    Handle<Node> RelCostItem;
    Handle<Text> CostText;
    Handle<Node> AbleItem;
    Handle<Node> OfferLine;

    // Of the single layout, of the doubled one, and moved between them.
    Handle<Node> NormalItems;
    Handle<Node> TwiceBase;
    Handle<Node> TwiceMark;
    Handle<Node> Mark;
    Handle<Node> Title;
    Handle<Node> Uriage; // sales

    Handle<CoinGetAnime> CoinAnime;
    Handle<stage1> st1Obj;

    // The worth and the length of the whole pool. A second absence calls it again while the pop is open.
    void SetInfo(double mBonusIn, std::int64_t houchiSec);
    // From SetInfo() until the player collects.
    bool isUnpaid() const { return unpaidSec > 0; }

    void OnCloseButton() override;

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;

private:
    void OnAdButton();
    void RewordCallback();
    void SetPop(bool isTwiceIn);
    void showAmount();
    double amountToPay() const { return isTwice ? mBonus * 2 : mBonus; }

    RewardedVideo video;
    // Before any doubling.
    double mBonus = 0;
    std::int64_t unpaidSec = 0;
    bool isTwice = false;
};

} // namespace kelp
