#pragma once

#include "engine/scene/node.h"

namespace kelp {

class PRodRecoverPop;
class RodADRecoverPop;
class RodRecoverPop;
class Text;

// The fishing scene's links to everything that shows rods.
struct RodViews {
    // The selection view: a shelf that is also the button of the recovery panel.
    Handle<Node> KaihukuButton;
    // An icon for each regular rod, and for each beyond a full set.
    std::vector<Handle<Node>> RodCntrList;
    std::vector<Handle<Node>> RodCntrList_Over;
    Handle<Text> SpRodCntText;
    Handle<Node> RecoverItems;
    Handle<Text> RecoverItems_TimeText;
    // The delivery truck, with the children "Default" and "Super".
    Handle<Node> RodCarryCar;

    // The play view. The counters hold "NormalRod/RodCount" and "SpecialRod/RodCount".
    Handle<Node> RodCounters;
    Handle<Node> RodSelector;
    Handle<Node> RodSel_LButton;
    Handle<Node> RodSel_RButton;
    // With the pictures "Normal" and "Gold".
    Handle<Node> RodSel_Image;
    Handle<Text> RodSel_NameText;
    Handle<Node> RodSel_EmptyTelop;

    // The cast button's looks: ready, out of regular rods, out of golden rods.
    Handle<Node> MainButton_Def;
    Handle<Node> MainButton_AD;
    Handle<Text> MainButton_TimeText;
    Handle<Node> MainButton_ADSp;

    Handle<RodRecoverPop> rodRecoverPop;
    Handle<RodADRecoverPop> adRecoverPop;
    Handle<PRodRecoverPop> pRodRecoverPop;
};

} // namespace kelp
