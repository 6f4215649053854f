/*
 * Builds the node trees of a tutorial pop and of a small hint pop, and stores handles to the parts
 * in the pops' fields. The tutorial has two frames at the same place, one of rod pictures and one
 * of cast pictures; both start hidden, and so do most of the paging controls. The helpers rely on
 * the order in which build calls them: a frame must exist before pictures are added to it, and the
 * cast pictures before the paging controls, which are counted from them.
 */
#include "fishing/tutorial_pop.h"

#include "fishing/rod_delivery.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

// Both frames share this place and size, so they are meant to be shown in turn. Images starts
// empty and fills through addPicture, whose nodes go under ImageCG and not directly under the
// frame.
TutorialPictures addFrame(Node& body, std::string name) {
    Node& frame = ui::panel(body, std::move(name), "ui_window", {0, 90}, {480, 380}).node();
    frame.hide();
    return {.ImageBase = frame, .ImageCG = frame.addChild("ImageCG"), .Images = {}};
}

Node& addPicture(TutorialPictures& frame) {
    // The result refers to the node itself, not to its entry in Images, so a caller may keep it
    // while further pictures are added.
    return *frame.Images.emplace_back(frame.ImageCG->addChild("Picture"));
}

Node& addCastButton(Node& parent, Vec2 at, float size) {
    Node& button = ui::picture(parent, "Button", "fishing_cast_button", at, size).node();
    ui::label(button, "Label", "Cast", {0, 4}, {96, 36}, Font(30));
    return button;
}

void addRodPictures(TutorialPictures& frame) {
    Node& gift = ui::showcase(addPicture(frame), "Water", {}, {440, 340});
    // One rod for each of the three that the label below promises; a change to one needs a change
    // to the other.
    for (const float x : {-124.0f, 0.0f, 124.0f})
        RodKiraEffect::build(ui::picture(gift, "Rod", "rod_golden", {x, 20}, 1.35f).node(), {});
    ui::label(gift, "Label", "Golden Rod ×3", {0, -124}, {380, 50}, Font::outlined(36, palette::yellow));

    Node& start = ui::showcase(addPicture(frame), "Water", {}, {440, 340});
    addCastButton(start, {0, 24}, 1.6f);
    ui::keepBobbing(ui::picture(start, "Hand", "tapping_hand", {74, -80}, 1.2f).node(), {-10, 14}, 0.9f);
}

// The field's own boat at half its size, drawn about the hook as there, with the rod's tip over the line in the
// lesson's picture.
void addBoat(Node& picture) {
    Node& boat = picture.addChild("Boat", {-70, 84});
    // The negative x scale mirrors the boat as well as halving it, so offsets below are in the
    // boat's unmirrored, full-size space. The angler at x -92 lands at -70 + 46 = -24 in the
    // picture, and the hull at 113 lands at -70 - 56.5 = -126.5.
    boat.setScale(Vec2{-0.5f, 0.5f});
    ui::picture(boat, "Angler", "fishing_angler", {-92, 24});
    ui::picture(boat, "Hull", "fishing_boat", {113, 0});
    ui::picture(boat, "Rod", "fishing_rod_golden", {-62, 46});
    // Hands and rod share one offset, so they must be moved together to keep the grip.
    ui::picture(boat, "Hands", "fishing_hands", {-62, 46});
}

void addFish(Node& picture, bool isHooked) {
    ui::picture(picture, "Tang", "キイロハギa", {-164, 10}).flipX = true;
    // The clownfish is the one that gets caught: it swims level at (-136, -66), or hangs at (-84,
    // -34), turned by 84 degrees, once hooked. The tang stays where it is in every step.
    Image& bite = ui::picture(picture, "Clownfish", "カクレクマノミa", isHooked ? Vec2{-84, -34} : Vec2{-136, -66});
    bite.flipX = true;
    bite.node().setRotation(isHooked ? 84.0f : 0.0f);
}

// A cast in four steps: the boat waits, the hook sinks, it reaches the fish, and it comes up with one.
void addCastPictures(TutorialPictures& frame) {
    struct Step {
        const char* sprite;
        const char* caption;
        bool isPressed;
    };
    constexpr std::array<Step, 4> steps{{{"lesson_a", "Ready?", false},
                                         {"lesson_b", "Press", true},
                                         {"lesson_c", "Hold", true},
                                         {"lesson_d", "Let go", false}}};
    for (const auto& [sprite, caption, isPressed] : steps) {
        Node& picture = ui::picture(addPicture(frame), "Sea", sprite).node();
        addBoat(picture);
        // Compares the addresses of the literals, not their text. It works because both pointers
        // come from the same table and each step names a different sprite, so just the last step
        // shows the fish hooked. A step that repeated the last sprite's name could match too.
        addFish(picture, sprite == steps.back().sprite);
        // Pressing shows in two ways at once: the button darkens to 0.85 grey, and the hand below
        // moves 20 to the left and 22 up, onto it.
        addCastButton(picture, {140, -56}, 0.8f).setTint(Color::grey(isPressed ? 0.85f : 1.0f));
        ui::picture(picture, "Hand", "tapping_hand", isPressed ? Vec2{164, -108} : Vec2{184, -130}, 0.75f);
        ui::label(picture, "Caption", caption, {140, 26}, {140, 44}, Font::outlined(32));
    }
}

// Fills the pop's handles for turning pages. It reads castPictures, so it must run after
// addCastPictures.
void addPageMode(FishingTutorialPop& pop, Node& body) {
    pop.LeftButton = ui::iconButton(body, "LeftButton", "icon_left", "", {-280, 90}, {60, 76});
    pop.RightButton = ui::iconButton(body, "RightButton", "icon_right", "", {280, 90}, {60, 76});
    pop.CloseButton = ui::closeButton(body, {230, 274});
    pop.PageObj = ui::plate(body, "PageObj", {0, 310}, {110, 44}, palette::navy).node();
    pop.PageNumText = ui::label(*pop.PageObj, "PageNumText", "", {}, {96, 36}, Font(24, palette::white));
    pop.Line = ui::rectangle(body, "Line", {}, {440, 3}, palette::sky).node();
    pop.ExpText = ui::label(body, "ExpText", "", {0, -376}, {560, 62}, Font::outlined(22));
    // One entry for each cast picture, four with the present steps. The entries are only made
    // here, not given any text node.
    pop.SubTexts.resize(pop.castPictures.Images.size());
    // PageNumText is a child of PageObj and is hidden along with it, so it needs no entry here.
    for (const Handle<Node>& part : {pop.LeftButton, pop.RightButton, pop.CloseButton, pop.PageObj, pop.Line})
        part->hide();
}

} // namespace

FishingTutorialPop& FishingTutorialPop::build(Node& parent) {
    auto& pop = ui::addPop<FishingTutorialPop>(parent, "FishingTutorialPop", palette::navy.withAlpha(0.4f));
    Node& body = *pop.PopItems;
    pop.rodPictures = addFrame(body, "ImageBase2");
    addRodPictures(pop.rodPictures);
    // Added after the rod frame, under the same body.
    pop.castPictures = addFrame(body, "ImageBase");
    addCastPictures(pop.castPictures);
    ui::addMessageBox(pop, {0, -236});
    // In front of the message's tap area, which covers the screen.
    addPageMode(pop, pop.Pop->addChild("PageMode"));
    return pop;
}

FishingHintPop& FishingHintPop::build(Node& parent) {
    auto& pop = ui::addPop<FishingHintPop>(parent, "FishingHintPop");
    Node& body = ui::addWindow(pop, "Hint", {560, 380});
    ui::picture(body, "Guide", "ui_guide", {-190, 40});
    ui::label(body, "Message", "The higher your Fishing Level, the more animals come out to bite.", {66, 40},
              {360, 150}, Font(26).left().wrapped());
    // The OK button takes the place of the close button, so pressing it dismisses the hint.
    pop.CloseButton = ui::button(body, "CloseButton", "OK", {0, -116});
    return pop;
}

} // namespace kelp
