#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

namespace kelp {

class Image;
class ObjeSharePop;
class Text;

// Opens the golden boot. The first page shakes the find out of it, the second presents it and the third says where it
// has gone.
class ObjeGetPop : public PopWindow {
public:
    static ObjeGetPop& build(Node& parent);

    Handle<Node> Items1;
    Handle<Node> Boots;
    Handle<Node> ObjeImage1;

    Handle<Node> Items2;
    Handle<Node> BootsIllust;
    Handle<Node> TextSet1;
    Handle<Node> TextSet2;
    Handle<Node> BGBase;
    Handle<Node> ObjePos;
    Handle<Node> TextSet3;
    Handle<Text> NameText1;
    Handle<Text> ExpText;
    Handle<Node> UIs;
    Handle<Node> CloseButton1;
    Handle<Node> ShareButton;

    Handle<Node> Items3;
    Handle<Text> NameText2;
    Handle<Node> CloseButton2;

    // The find on each page, fitted to its node's rectangle.
    std::vector<Handle<Image>> ObjeImages;
    Handle<ObjeSharePop> sharePop;

    void SetObjeIndex(int index);
    void ShowWindow() override;

protected:
    void setUp() override;

private:
    void shakeBoot(Sequence& show);
    void presentFind(Sequence& show);
    void SetChangeWindow();
    void OnShareButton();
};

} // namespace kelp
