/*
 * Builds the card of a stage and the pop that unlocks a new one. The card stacks the looks for its
 * different states on a single clickable face, while the button for its animals and the white
 * flash sit beside the face on the root. ReleasePop builds the same kind of card and then reworks
 * it into a large picture, so changes to the card's names or positions show up there too.
 */
#include "fishing/release_pop.h"
#include "fishing/stage_card.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

constexpr Vec2 cardSize{290, 350};
constexpr Vec2 pictureAt{0, 38};
constexpr float footY = -128;

void addAnimals(FStageItem& card, Node& face) {
    card.SampleImages = face.addChild("SampleImages");
    // One animal goes above and two below, at equal distances from the middle. The number of
    // places has to fit FishImages, which is filled by index.
    constexpr std::array<Vec2, 3> places{{{0, 36}, {-68, -22}, {68, -22}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        Image& image = ui::picture(*card.SampleImages, "FishImage", "", places[i]);
        // There is no sprite yet to give the image a size, so it is set by hand.
        image.node().setSize({104, 62});
        // The times are 2.2, 2.65 and 3.1, which keeps the three from moving together.
        ui::keepBobbing(image.node(), {0, 5}, 2.2f + 0.45f * static_cast<float>(i));
        card.FishImages[i] = image;
    }
}

void addFoot(FStageItem& card, Node& face) {
    Node& texts = face.addChild("TextsItem", {0, footY});
    card.TextsItem = texts;
    ui::label(texts, "LevelCaption", "Level", {-98, 18}, {70, 22}, Font(16, palette::slate));
    card.LevelText = ui::label(texts, "LevelText", "", {-98, -8}, {70, 34}, Font(28));
    ui::label(texts, "CompCaption", "Caught", {-6, 18}, {80, 22}, Font(16, palette::slate));
    card.CompNumText = ui::label(texts, "CompNumText", "", {-6, -8}, {70, 34}, Font(28));
    card.CompMark = ui::picture(texts, "CompMark", "icon_check", {40, -8}, 0.6f).node();
    // The mark belongs to the texts and hides with them, yet 208 above the foot at -128 puts it at
    // 80, in the upper left of the picture.
    card.ObjeMark = ui::picture(texts, "ObjeMark", "golden_boot_large", {-108, 208}, 0.2f).node();
}

void addForSaleLook(FStageItem& card, Node& face) {
    Node& look = face.addChild("UnreleasedItem");
    card.UnreleasedItem = look;
    // The sign covers 79 to 157 and the name strip 113 to 155, so the two compete for the top of
    // the card.
    Node& sign = ui::panel(look, "Sign", "ui_button_cream", {0, 118}, {226, 78}).node();
    ui::picture(sign, "Coin", "icon_coin", {-76, ui::buttonFaceY});
    ui::label(sign, "Label", "Unlock for", {24, 20}, {140, 22}, Font(17, palette::slate));
    card.UnreleasedItem_MoneyText = ui::label(sign, "MoneyText", "", {24, -7}, {144, 36}, Font(29));
    card.AttentionMark = ui::badge(look, "AttentionMark", {108, 148});
}

void addLockedLook(FStageItem& card, Node& face) {
    card.LockedItem = ui::picture(face, "LockedItem", "stage_locked").node();
    ui::picture(*card.LockedItem, "Lock", "icon_lock", {0, 6}, 2.0f);
}

} // namespace

FStageItem& FStageItem::build(Node& parent, Vec2 at) {
    Node& root = parent.addChild("StageItem", at);
    auto& card = root.add<FStageItem>();
    // ReleasePop::build looks this node up by its name.
    Node& face = ui::button(root, "ClickArea", "", {}, cardSize, ui::ButtonColor::Cream);
    card.StageImg = ui::picture(face, "StageImg", "", pictureAt);
    addAnimals(card, face);
    addFoot(card, face);

    card.ReleasedItem = ui::plate(face, "ReleasedItem", {0, 134}, {250, 42}, palette::navy.withAlpha(0.6f)).node();
    addForSaleLook(card, face);
    addLockedLook(card, face);
    // The name is added after the locked look and hangs from the face, not from ReleasedItem. It
    // therefore stays on top, and hiding the strip does not hide it.
    card.StageNameText = ui::label(face, "StageNameText", "", {0, 134}, {230, 36}, Font(25, palette::white));

    card.FishesButton =
        ui::iconButton(root, "FishesButton", "fishing_icon_animals", "", {96, footY}, {72, 62}, ui::ButtonColor::Teal);
    // Added last and as large as the card, the plate covers everything else on it when shown.
    card.ReleaseEffect = ui::plate(root, "ReleaseEffect", {}, cardSize, palette::white).node();
    card.ReleaseEffect->hide();
    return card;
}

ReleasePop& ReleasePop::build(Node& parent) {
    auto& pop = ui::addPop<ReleasePop>(parent, "ReleasePop");
    Node& body = ui::addWindow(pop, "New fishing spot", {540, 720});
    ui::addCornerClose(pop);

    // Only the card's picture shows here, with its button beside it.
    pop.stageItem = FStageItem::build(body, {0, 82});
    Node& card = pop.stageItem->node();
    card.setScale(1.24f);
    // Just the face's own image turns clear. Hiding the node would take the stage picture with it,
    // since that is its child.
    card.at("ClickArea").get<Image>().setAlpha(0.0f);
    // The card's scale applies here as well: 174 becomes about 216 in the window, and 0.8 times
    // 1.24 brings the button back to almost its usual size.
    pop.stageItem->FishesButton->setPosition({174, -62});
    pop.stageItem->FishesButton->setScale(0.8f);

    const auto addAmount = [&](std::string caption, float y) -> Text& {
        Node& row = ui::plate(body, "Amount", {0, y}, {440, 58}, palette::foam).node();
        ui::label(row, "Caption", std::move(caption), {-110, 0}, {180, 40}, Font(24, palette::slate).left());
        ui::picture(row, "Coin", "icon_coin", {14, 0}, 0.85f);
        return ui::label(row, "MoneyText", "", {122, 0}, {160, 42}, Font(30).right());
    };
    pop.CostText = addAmount("Price", -92);
    pop.CurrentMoneyText = addAmount("You have", -160);

    // Both buttons use this place and size, so one stands in for the other depending on whether
    // the money is enough. Show one at a time, or the grey one covers the other.
    constexpr Vec2 buttonAt{0, -268};
    constexpr Vec2 buttonSize{340, 84};
    pop.ReleaseButton = ui::button(body, "ReleaseButton", "Unlock", buttonAt, buttonSize);
    pop.DisableImg = ui::button(body, "DisableImg", "Not enough money", buttonAt, buttonSize, ui::ButtonColor::Grey);
    return pop;
}

} // namespace kelp
