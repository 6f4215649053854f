/*
 * Builds the nodes of layouts from a few primitives. Pictures and panels rest on picture(), texts
 * on label(), and the captioned buttons on blankButton() and addCaption(), which measure the
 * finished node to place what goes inside it. Callers and captionOf() find parts again by fixed
 * child names such as "Label" and "Icon". The looping movements at the end take their start and
 * end values from the node when they are called, so a node is placed and scaled first.
 */
#include "ui/widgets.h"

#include "engine/input/button.h"
#include "engine/input/hit_area.h"

#include <algorithm>

namespace kelp::ui {

namespace {

constexpr float fingertip = 56.0f;
constexpr float buttonPadding = 14.0f;

Node& makePressable(Node& node) {
    node.add<HitArea>();
    node.add<Button>().pressedTint = Color::grey(0.8f);
    return node;
}

Node& blankButton(Node& parent, std::string name, Vec2 at, Vec2 size, ButtonColor color) {
    // In the order of ButtonColor, whose value is the index; a new colour needs its face at the
    // same place.
    constexpr std::array faces{"ui_button_yellow", "ui_button_cream", "ui_button_teal", "ui_button_coral",
                               "ui_button_grey"};
    return makePressable(panel(parent, std::move(name), faces.at(static_cast<std::size_t>(color)), at, size).node());
}

// Fills the button's face to the right of `leftEdge`.
void addCaption(Node& button, std::string caption, float leftEdge, ButtonColor color) {
    const Rect face = button.rect();
    // A face 74 high gets text of 26.64, one 40 high is raised to 18 and one 100 high is held at
    // 28.
    const float size = std::clamp(face.height * 0.36f, 18.0f, 28.0f);
    const bool isOnStrongColor = color == ButtonColor::Teal || color == ButtonColor::Coral;
    const float rightEdge = face.right() - buttonPadding;
    // On a face from -105 to 105 with a left edge of -91, the right edge is 91, so the label is
    // 182 wide and centred on 0.
    label(button, "Label", std::move(caption), {(leftEdge + rightEdge) / 2, buttonFaceY},
          {rightEdge - leftEdge, face.height - 12.0f}, isOnStrongColor ? Font::outlined(size) : Font(size));
}

// `back` has to end where the node stood before `there`, or the loop jumps at each repeat.
void swing(Node& node, Tween there, Tween back) {
    Sequence(node)
        .append(std::move(there).ease(Ease::InOutQuad))
        .append(std::move(back).ease(Ease::InOutQuad))
        .loopForever();
}

} // namespace

Font::Font(float size, Color textColor) : style{.size = size}, color(textColor) {}

Font Font::outlined(float size, Color textColor) {
    Font font(size, textColor);
    // Sizes up to 24 get an outline of 2, and a size of 30 gets 2.5.
    font.style.outlineWidth = std::max(2.0f, size / 12.0f);
    font.style.outlineColor = palette::navy;
    return font;
}

// This and the three below change a copy, so calls can be chained and a shared Font stays as it
// was.
Font Font::left() const {
    Font font = *this;
    font.style.align = Align::Left;
    return font;
}

Font Font::right() const {
    Font font = *this;
    font.style.align = Align::Right;
    return font;
}

Font Font::top() const {
    Font font = *this;
    font.style.verticalAlign = VerticalAlign::Top;
    return font;
}

Font Font::wrapped() const {
    Font font = *this;
    font.style.wraps = true;
    return font;
}

Text& label(Node& parent, std::string name, std::string text, Vec2 at, Vec2 size, const Font& font) {
    Text& added = parent.addChild(std::move(name), at, size).add<Text>(std::move(text), font.style);
    added.setColor(font.color);
    return added;
}

Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at, float scale) {
    Node& node = parent.addChild(std::move(name), at);
    node.setScale(scale);
    return node.add<Image>(sprite.empty() ? Sprite() : Sprite::named(sprite));
}

float zoomToFit(const Sprite& sprite, Vec2 box, float largestScale) {
    // A sprite of 200 by 100 in a box of 100 by 100 gives the least of 0.5, 1 and the limit, so
    // 0.5. An empty sprite gives 1 and is not divided by.
    return sprite ? std::min({box.x / sprite.width(), box.y / sprite.height(), largestScale}) : 1.0f;
}

void fitPicture(Image& image, const Sprite& sprite, Vec2 box, float largestScale) {
    image.setSprite(sprite);
    // An empty sprite leaves the node's scale as it was.
    if (sprite)
        image.node().setScale(zoomToFit(sprite, box, largestScale));
}

void centrePicture(Image& image, const Sprite& sprite, Vec2 box, float largestScale) {
    fitPicture(image, sprite, box, largestScale);
    // The offset is in the parent's units, so the scale must be set first: a drawing centred on
    // (10, 20) at scale 0.5 puts the node at (-5, -10).
    image.node().setPosition(-sprite.rect().center() * image.node().scale());
}

Image& panel(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size, Color color) {
    Image& image = picture(parent, std::move(name), sprite, at);
    image.node().setSize(size);
    image.mode = Image::Mode::Stretch;
    image.setColor(color);
    return image;
}

Image& plate(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    const float shortSide = std::min(size.x, size.y);
    // Each threshold is twice the number in the sprite's name: a plate of 200 by 30 has a short
    // side of 30 and gets "ui_round_12".
    const char* sprite = shortSide >= 40.0f ? "ui_round_20" : shortSide >= 24.0f ? "ui_round_12" : "ui_round_6";
    return panel(parent, std::move(name), sprite, at, size, color);
}

Image& card(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    return panel(parent, std::move(name), "ui_card", at, size, color);
}

Image& rectangle(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    return panel(parent, std::move(name), "", at, size, color);
}

Node& showcase(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& water = panel(parent, std::move(name), "ui_water", at, size).node();
    // A child of the water, so it moves and hides with it.
    panel(water, "Rays", "ui_water_rays", {}, size);
    return water;
}

Node& touchArea(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name), at, size).add<HitArea>().node();
}

Node& cover(Node& parent, std::string name, Color color) {
    return rectangle(parent, std::move(name), {}, wholeScreen, color).node().add<HitArea>().node();
}

Node& button(Node& parent, std::string name, std::string caption, Vec2 at, Vec2 size, ButtonColor color) {
    Node& node = blankButton(parent, std::move(name), at, size, color);
    // Without a caption there is no "Label", so captionOf() is only for buttons made with one.
    if (!caption.empty())
        addCaption(node, std::move(caption), node.rect().left() + buttonPadding, color);
    return node;
}

Node& iconButton(Node& parent, std::string name, std::string_view icon, std::string caption, Vec2 at, Vec2 size,
                 ButtonColor color) {
    Node& node = blankButton(parent, std::move(name), at, size, color);
    // Starts empty, since its scale depends on the sprite that fitPicture() gives it next. Without
    // a caption it stays in the middle.
    Image& image = picture(node, "Icon", "", {0.0f, buttonFaceY});
    fitPicture(image, Sprite::named(icon), size - Vec2{16.0f, 22.0f});
    if (!caption.empty()) {
        // The width as shown. An icon 80 wide at scale 0.5 takes 40, so on a face that begins at
        // -105 its centre goes to -105 + 14 + 20 = -71 and the caption's space begins at -71 + 20
        // + 4 = -47.
        const float width = image.sprite().width() * image.node().scale().x;
        image.node().setX(node.rect().left() + buttonPadding + width / 2);
        addCaption(node, std::move(caption), image.node().x() + width / 2 + 4.0f, color);
    }
    return node;
}

Node& videoButton(Node& parent, std::string name, std::string caption, Vec2 at, Vec2 size) {
    return iconButton(parent, std::move(name), "icon_video", std::move(caption), at, size, ButtonColor::Yellow);
}

Node& pictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at) {
    const Image& image = picture(parent, std::move(name), sprite, at);
    const Rect face = image.sprite().rect();
    // Each side is raised on its own: a picture of 40 by 70 gets a node of 56 by 70. The image is
    // not set to stretch, as panel() would do.
    if (face.width < fingertip || face.height < fingertip)
        image.node().setSize({std::max(face.width, fingertip), std::max(face.height, fingertip)});
    return makePressable(image.node());
}

Node& closeButton(Node& parent, Vec2 at) {
    return pictureButton(parent, "CloseButton", "ui_close", at);
}

Text& captionOf(const Node& button) {
    return button.at("Label").get<Text>();
}

Text& titlePill(Node& parent, std::string title, Vec2 at, float width) {
    Node& pill = panel(parent, "Title", "ui_title", at, {width, 72.0f}).node();
    return label(pill, "Label", std::move(title), {0.0f, buttonFaceY}, {width - 48.0f, 52.0f}, Font::outlined(30));
}

Node& titleRibbon(Node& parent, std::string title, Vec2 at) {
    Node& ribbon = panel(parent, "Ribbon", "celebration_ribbon", at, {500.0f, 96.0f}).node();
    label(ribbon, "Label", std::move(title), {0.0f, 9.0f}, {350.0f, 64.0f}, Font::outlined(44));
    return ribbon;
}

Node& badge(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.addChild(std::move(name), at);
    // The child bobs and not the node that is returned, so the caller can move the badge without
    // the loop pulling it back.
    keepBobbing(picture(node, "Mark", "ui_badge").node(), {0.0f, 4.0f}, 1.0f);
    return node;
}

Image& gauge(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    Node& track = plate(parent, std::move(name), at, size, palette::navy).node();
    // Six units smaller and centred, which leaves a rim of 3 of the track on each side.
    Image& bar = plate(track, "Bar", {}, size - Vec2{6.0f, 6.0f}, color);
    bar.material = Material::Gauge;
    return bar;
}

void keepBobbing(Node& node, Vec2 offset, float period) {
    // Both targets are fixed positions, worked out now: a node at y 10 with an offset of 4 goes to
    // 14 and back to 10, even if it is moved elsewhere later.
    swing(node, moveTo(node, node.position() + offset, period / 2), moveTo(node, node.position(), period / 2));
}

void keepPulsing(Node& node, float factor, float period) {
    // The factor applies to the present scale, so 0.5 with a factor of 1.1 swings between 0.5 and
    // 0.55.
    swing(node, scale(node, node.scale() * factor, period / 2), scale(node, node.scale(), period / 2));
}

void keepSpinning(Node& node, float period) {
    // A whole turn ends at the angle where it began, and the linear pace keeps the speed even
    // across the repeat.
    play(spinTo(node, node.rotation() - 360.0f, period).linear()).loopForever();
}

} // namespace kelp::ui
