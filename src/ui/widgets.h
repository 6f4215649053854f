#pragma once

#include "engine/common.h"
#include "ui/layers.h"
#include "ui/palette.h"

// The widget kit that layouts are built from. Each function adds one named child to `parent`; `at` is its centre in the
// parent's units. The kit's pictures are in assets/art/resources/ui/.
namespace kelp::ui {

// Reaches past the edges of any window that the game fits.
inline constexpr Vec2 wholeScreen{8000.0f, 8000.0f};

// `Font(20, palette::slate).left().wrapped()`.
struct Font {
    TextStyle style;
    Color color;

    explicit Font(float size, Color textColor = palette::navy);
    // With a navy outline, for text on pictures and coloured buttons.
    static Font outlined(float size, Color textColor = palette::white);

    Font left() const;
    Font right() const;
    Font top() const;
    Font wrapped() const;
};

// Text that is too long for `size` shrinks.
Text& label(Node& parent, std::string name, std::string text, Vec2 at, Vec2 size, const Font& font);

// At the sprite's own size. An empty name leaves it for the code to fill.
Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at = {}, float scale = 1.0f);
// The largest scale, up to `largestScale`, at which `sprite` fits `box`.
float zoomToFit(const Sprite& sprite, Vec2 box, float largestScale = 1.0f);
// Shows `sprite`, scaled so that it fits `box` but by no more than `largestScale`.
void fitPicture(Image& image, const Sprite& sprite, Vec2 box, float largestScale = 1.0f);
// The same, with the drawing's middle on its parent's origin: an animal's own origin is where it turns.
void centrePicture(Image& image, const Sprite& sprite, Vec2 box, float largestScale = 1.0f);

// A sprite stretched to `size`; a sliced one keeps its corners.
Image& panel(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size, Color color = {});
// A flat rounded rectangle; the radius suits its size.
Image& plate(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);
// An outlined rounded rectangle, for a row or a tile.
Image& card(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = palette::white);
Image& rectangle(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);
// Sunlit water to show an animal or a prize on.
Node& showcase(Node& parent, std::string name, Vec2 at, Vec2 size);

// Invisible. It stops touches until it is registered for them.
Node& touchArea(Node& parent, std::string name, Vec2 at = {}, Vec2 size = wholeScreen);
// Colours the whole screen and stops touches.
Node& cover(Node& parent, std::string name, Color color);

// Yellow is the main action, coral closes, grey cannot be afforded.
enum class ButtonColor { Yellow, Cream, Teal, Coral, Grey };

// A button's face lies this much above its centre, because of its lip.
inline constexpr float buttonFaceY = 3.0f;

// The node carries the button's Image. Unless the caption is empty it has a child "Label".
Node& button(Node& parent, std::string name, std::string caption, Vec2 at, Vec2 size = {210.0f, 74.0f},
             ButtonColor color = ButtonColor::Yellow);
// With a child "Icon", to the left of the caption or alone.
Node& iconButton(Node& parent, std::string name, std::string_view icon, std::string caption, Vec2 at, Vec2 size,
                 ButtonColor color = ButtonColor::Cream);
// For what a rewarded video pays.
Node& videoButton(Node& parent, std::string name, std::string caption, Vec2 at, Vec2 size = {250.0f, 74.0f});
// A button that is a picture of its own. Small pictures get a hit area of a fingertip's size.
Node& pictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at);
// The round coral cross, named "CloseButton".
Node& closeButton(Node& parent, Vec2 at);
Text& captionOf(const Node& button);

// The teal pill on a window's upper edge, named "Title"; answers with its text.
Text& titlePill(Node& parent, std::string title, Vec2 at, float width = 340.0f);
// The pink ribbon over something that has just been won, named "Ribbon".
Node& titleRibbon(Node& parent, std::string title, Vec2 at);
// The pink "!" that bobs for attention.
Node& badge(Node& parent, std::string name, Vec2 at);
// A bar in a dark track; answers with the bar, whose `fill` is 0 to 1.
Image& gauge(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = palette::teal);

// Decoration that moves for as long as the node exists.
void keepBobbing(Node& node, Vec2 offset, float period);
void keepPulsing(Node& node, float factor, float period);
void keepSpinning(Node& node, float period);

} // namespace kelp::ui
