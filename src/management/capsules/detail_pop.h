#pragma once

#include "ui/pop_window.h"

namespace kelp {

class Text;

// Lists the main-tank animals that the DX machine stocks at the player's progress.
class GachaDetailPop : public PopWindow {
public:
    static GachaDetailPop& build(Node& parent);

    Handle<Text> BFishNameListText;
    // Grows with the list.
    Handle<Node> window;

    // The usual opening without its bounce.
    void ShowWindow() override;

protected:
    void onClosing() override;

private:
    void SetList();

    // Filled once in a scene.
    std::vector<int> bFishTypeList;
};

} // namespace kelp
