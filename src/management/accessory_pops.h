#pragma once

#include "ads/rewarded_video.h"
#include "ui/pop_window.h"

namespace kelp {

class AcceSharePop;
class Image;
class Text;

// A parcel slides in and a new accessory jumps out of it.
class AcceGetPop : public PopWindow {
public:
    static AcceGetPop& build(Node& parent);

    Handle<Node> ShareButton;
    Handle<Node> ToBTButton;
    Handle<Text> NameText;
    Handle<Text> DayText;
    Handle<Image> ItemImage;

    Handle<Node> Box;
    // The lid, shut and open.
    Handle<Node> Box_Futa1;
    Handle<Node> Box_Futa2;
    // The parcel's front again, over the accessory.
    Handle<Node> BoxItem2;
    Handle<Node> ItemObj;
    Handle<Node> ItemBase;
    Handle<Node> DetailItem;
    Handle<Node> UIs;

    Handle<AcceSharePop> sharePop;

    // For those who hear it close: 1 if the player wants to put the accessory in the tank.
    int toBt = 0;

    void SetData(int indexIn);
    void ShowWindow() override;

protected:
    void setUp() override;
    void onClosing() override;

private:
    void OnToBTButton();
    void OnShareButton();
};

// One accessory that the player lacks: what would unlock it, or the video that pays for it.
class AcceSubPop : public PopWindow {
public:
    static AcceSubPop& build(Node& parent);

    Handle<Image> ItemImage;
    Handle<Text> NameText;
    Handle<Node> CloseButton2;

    Handle<Node> LockItem;
    Handle<Text> LockText1;
    Handle<Text> LockText2;

    Handle<Node> ADItem;
    Handle<Node> ADButton;
    // The animal that recommends it, and what it says.
    Handle<Image> CharaImage;
    Handle<Text> SerifText;

    Handle<AcceGetPop> getPop;

    void SetData(bool isLock, int indexIn);

protected:
    void setUp() override;
    void onOpening() override { getPopFlg = false; }
    void onStep() override;

private:
    void PlayReword();
    void RewordCallback();

    RewardedVideo video;
    int index = 0;
    // From the reward until the video is out of the way.
    bool getPopFlg = false;
};

} // namespace kelp
