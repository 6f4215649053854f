#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>

namespace kelp {

class Text;

// Explains the show on four pages, before the first one.
class ShowTutorialPop : public PopWindow {
public:
    static constexpr int maxPageNo = 4;

    static ShowTutorialPop& build(Node& parent);

    Handle<Text> MessageText;
    // The picture area. The last two pages share a picture.
    Handle<Node> ImageCG;
    std::array<Handle<Node>, 3> Images;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Node> PageItem;
    Handle<Text> PageNoText;

    void OnCloseButton() override;

protected:
    void setUp() override;
    void onOpening() override;

private:
    void SetPage(int page);
    void showPageControls();
    void SetChangePage();
    void SetChangeImage();
    void showMessage();
    const Handle<Node>& pageImage() const;

    Sequence sequence;
    int curPageNo = 1;
};

} // namespace kelp
