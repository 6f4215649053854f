/*
 * Builds the content that two tutorial pops share: an arrow with a message, a middle window, a big
 * window with the steps of play, and a title. Both build functions make their pop with a clear
 * backdrop and then call the same method to fill it. The darkening comes from a mask with a hole
 * instead.
 */
#include "presentation/tank_tutorial_pop.h"

#include "engine/render/masks.h"
#include "floor/stage1.h"
#include "presentation/layout/help_pages.h"
#include "ui/pop_layout.h"

namespace kelp {

void TutorialBasePop::addContent(stage1& st1) {
    st1Obj = st1;
    ArrowType = PopItems->addChild("ArrowType");
    ArrowImg = ui::pointer(*ArrowType, "ArrowImg", {});
    // Above the first tank, whose pop opens below it.
    ui::addMessageBox(*this, {0, 330}).setParent(*ArrowType);
    // Hidden with the message, or it would lie over the notices' buttons.
    TapArea->setParent(*ArrowType);

    // Starts with no size at the origin, so the backdrop has no real gap until the hole is placed
    // over something.
    Hole = ui::touchArea(*Pop, "Hole", {}, {});
    auto& dim = BG->addChild("Dim", {}, ui::wholeScreen).add<CutOutMask>();
    dim.setColor(ui::popBackdrop);
    dim.hole = Hole;

    MiddleType = ui::panel(*PopItems, "MiddleType", "ui_window", {}, {570, 520}).node();
    ui::picture(*MiddleType, "Middle_Image", "help_hearts", {0, 112}, 1.7f);
    Middle_Text = ui::label(*MiddleType, "Middle_Text", "", {0, -56}, {500, 120}, ui::Font(26));
    Middle_OKButton = ui::button(*MiddleType, "Middle_OKButton", "OK", {0, -186});

    BigType = ui::panel(*PopItems, "BigType", "ui_window", {}, {590, 747}).node();
    // Steps are 132 high, so the fourth is centred at 256 - 3 * 132 = -140 and ends at -206, clear
    // of the button below. A fifth would run into it.
    ui::addPlaySteps(*BigType, {0, 256}, 4);
    Big_OKButton = ui::button(*BigType, "Big_OKButton", "OK", {0, -290});

    Title = PopItems->addChild("Title");
    TitleSubText = ui::titlePill(*Title, "", {0, 260}, 400);
}

TutorialBasePop& TutorialBasePop::build(Node& parent, stage1& st1) {
    auto& pop = ui::addPop<TutorialBasePop>(parent, "TutorialBasePop", Color::clear());
    pop.addContent(st1);
    return pop;
}

TutorialPop& TutorialPop::build(Node& parent, stage1& st1) {
    auto& pop = ui::addPop<TutorialPop>(parent, "TutorialPop", Color::clear());
    pop.addContent(st1);
    return pop;
}

} // namespace kelp
