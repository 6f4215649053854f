#pragma once

#include "engine/tween/sequence.h"
#include "management/souvenirs.h"
#include "ui/pop_window.h"

namespace kelp {

class MiyageRackManager;
class OmiyageItem;
class OmiyageSharePop;
class Text;

// Unveils a souvenir that has just been developed.
class OmiyageGetPop : public PopWindow {
public:
    static OmiyageGetPop& build(Node& parent);

    Handle<Node> ShareButton;
    Handle<Text> NameText;
    Handle<Text> DetailText;
    Handle<Text> BonusText;
    Handle<Image> ItemImage;
    // Zooms the picture about its foot.
    Handle<Node> ItemZoom;

    // In the order of their appearance.
    Handle<Node> ItemPos;
    Handle<Node> Title;
    Handle<Node> Box1;
    Handle<Node> Box2;
    Handle<Node> LightObj1;
    Handle<Node> LightObj2;
    Handle<Node> Text1;
    Handle<Node> Text2;
    Handle<Node> Text2_in;
    Handle<Node> Text3;

    Handle<OmiyageSharePop> sharePop;

    void SetItemIndex(int index);
    void ShowWindow() override;
    void StartLightAnimation();

protected:
    void setUp() override;
    void onClosing() override;

private:
    void OnShareButton();

    std::string itemName;
    Sequence lightSeq;
};

// Asks whether to develop a souvenir, and takes the money.
class OmiyageRelPop : public PopWindow {
public:
    // With the unveiling above it.
    static OmiyageRelPop& build(Node& parent);

    SouvenirView view;
    Handle<Text> AbiText;
    Handle<Text> CostText;
    Handle<Node> DevButton;
    Handle<Node> DevButton_DisImage;

    Handle<OmiyageGetPop> getPop;
    Handle<MiyageRackManager> miyageMng;

    void SetCallerItem(OmiyageItem& caller);
    void SetType(int typeIn);

protected:
    void setUp() override;

private:
    void OnDevButton();

    int type = 0;
    Handle<OmiyageItem> callerRef;
};

} // namespace kelp
