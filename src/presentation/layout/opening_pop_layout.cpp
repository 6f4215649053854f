/*
 * Builds the node tree of the opening story and stores in the pop the handles that its behaviour
 * code works with later. The pictures go in first, then the arrow with the dimmed backdrop, and
 * last the message box and the two answer buttons. Nothing here decides when a part shows, apart
 * from hiding the speech bubble and the arrow until their lines come.
 */
#include "presentation/opening_pop.h"

#include "engine/render/masks.h"
#include "floor/stage1.h"
#include "presentation/layout/story_pictures.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

void addPictures(OpeningPop& pop) {
    Node& set = pop.PopItems->addChild("ImageSet");
    pop.ImageSet = set;
    ui::panel(set, "Wallpaper", "story_wallpaper", {}, {4000, 2400}).mode = Image::Mode::Tile;

    // The window is 24 larger than the picture both ways, 600 by 744, which leaves a rim of 12 on
    // each side.
    Node& frame = ui::panel(set, "Frame", "ui_window", {0, 156}, story::pictureSize + Vec2{24, 24}).node();
    pop.ImageCG = frame.addChild("ImageCG", {}, story::pictureSize);
    pop.ImageCG->add<Clip>();
    // All pictures are built at once, and `Images` keeps their order because OpeningPop::SetImage
    // picks by index.
    for (const auto paint : story::pictures) {
        Node& picture = pop.ImageCG->addChild("Picture");
        paint(picture);
        pop.Images.emplace_back(picture);
    }
    ui::picture(frame, "Mount", "story_mount");

    // The bubble is a child of the last picture, so it needs the filled list and disappears
    // whenever that picture is hidden.
    pop.Image8Serif = ui::picture(*pop.Images.back(), "Image8Serif", "story_bubble", {128, 168}).node();
    ui::label(*pop.Image8Serif, "Label", "Bring me some\nfriends, please!", {0, 16}, {230, 84}, ui::Font(28));
    ui::keepBobbing(*pop.Image8Serif, {0, 6}, 1.6f);
    pop.Image8Serif->hide();
}

// The backdrop leaves a hole over the sales while the arrow shows.
void addArrow(OpeningPop& pop) {
    pop.Arrow = pop.PopItems->addChild("Arrow");
    pop.ArrowImage = pop.Arrow->addChild("ArrowImage");
    ui::picture(*pop.ArrowImage, "Picture", "ui_pointer", {0, 38}).node().setRotation(180);
    Node& hole = pop.Arrow->addChild("Hole", {13.5f, 101}, {300, 86});
    ui::panel(hole, "Rim", "ui_frame", {}, hole.size() + Vec2{12, 12}, palette::yellow);
    pop.Arrow->hide();

    auto& dim = pop.BG->addChild("Dim", {}, ui::wholeScreen).add<CutOutMask>();
    dim.setColor(palette::navy.withAlpha(0.6f));
    // The hole is a child of the arrow, so moving the arrow moves the gap in the backdrop too.
    dim.hole = hole;
}

} // namespace

OpeningPop& OpeningPop::build(Node& parent, stage1& st1) {
    auto& pop = ui::addPop<OpeningPop>(parent, "OpeningPop", Color::clear());
    pop.st1Obj = st1;
    addPictures(pop);
    addArrow(pop);
    pop.Message = ui::addMessageBox(pop, {0, -328});

    pop.YesButtons = pop.PopItems->addChild("YesButtons", {0, -486});
    pop.Yes1Button = ui::button(*pop.YesButtons, "Yes1Button", "Yes!", {-152, 0}, {288, 84});
    pop.Yes2Button = ui::button(*pop.YesButtons, "Yes2Button", "Of course!", {152, 0}, {288, 84});
    return pop;
}

} // namespace kelp
