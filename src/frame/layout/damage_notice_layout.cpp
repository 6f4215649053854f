/*
 * Builds the notice's nodes once, then sizes and stacks them anew for each notice. buildLayout()
 * leaves the pieces unplaced and the window without height, since both depend on the texts that
 * fill() receives. fill() needs those nodes to exist: it finds some by name and indexes `Lines` up
 * to `mostLines`. It works in two passes, first down from a top edge at 0, then a shift by half of
 * the height that came out.
 */
#include "frame/damage_notice.h"

#include "engine/render/camera.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "ui/pop_layout.h"

#include <limits>

namespace kelp {
namespace {

constexpr float windowWidth = 560.0f;
constexpr float textWidth = 500.0f;
constexpr float padding = 40.0f;
constexpr float gap = 24.0f;
constexpr float headlineHeight = 44.0f;
constexpr float lineHeight = 42.0f;
constexpr float wellPadding = 14.0f;
constexpr float copyTextHeight = 36.0f;
constexpr float pathLineHeight = 28.0f;
constexpr Vec2 buttonSize{210.0f, 74.0f};

// As one line at the style's own size.
float widthOf(std::string_view text, const TextStyle& style) {
    // With no limit on width or height, and the style's own size as the last argument, the text is
    // neither wrapped nor shrunk, so breakPath() gets its true width.
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const TextLayout::Format format{.size = style.size, .letterSpacing = style.letterSpacing};
    return TextLayout::fitted(StyledText(text), format, unlimited, unlimited, style.size).width;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

void DamageNotice::buildLayout() {
    node().add<Canvas>(layer::Notice);
    Pop = node().addChild("DamageNotice");
    BG = ui::cover(*Pop, "BG", ui::popBackdrop);
    PopItems = Pop->addChild("PopItems");
    Node& body = *PopItems;
    ui::panel(body, "Window", "ui_window", {}, {windowWidth, 0.0f});
    Headline = ui::label(body, "Headline", "", {}, {textWidth, headlineHeight}, ui::Font(30));
    // At a well's least height, which decides how round its corners are.
    ui::plate(body, "Well", {}, {textWidth + 20.0f, lineHeight + 2 * wellPadding}, palette::foam);
    for (std::size_t i = 0; i < mostLines; ++i)
        Lines.push_back(ui::label(body, "Line" + std::to_string(i + 1), "", {}, {textWidth - 20.0f, lineHeight},
                                  ui::Font(26).left()));
    ui::label(body, "CopyText", "The save as it was is kept as", {}, {textWidth, copyTextHeight},
              ui::Font(22, palette::slate));
    CopyPath = ui::label(body, "CopyPath", "", {}, {textWidth, pathLineHeight}, ui::Font(22));
    CloseButton = ui::button(body, "CloseButton", "OK", {}, buttonSize);
}

// Stacks the pieces from the top of the window down, then moves them so that its centre is the screen's: the window
// grows with what it holds.
void DamageNotice::fill(std::string headline, const std::vector<std::string>& lines,
                        const std::filesystem::path& copy) {
    Node& body = *PopItems;
    Headline->setText(std::move(headline));
    const std::size_t shown = std::min(lines.size(), mostLines);
    for (std::size_t i = 0; i < mostLines; ++i) {
        Lines[i]->node().setShown(i < shown);
        // Unused lines are emptied as well as hidden, so no text of an earlier notice stays in
        // them.
        Lines[i]->setText(i < shown ? lines[i] : "");
    }
    const std::vector<std::string> pathLines =
        breakPath(copy.string(), textWidth, [this](std::string_view text) { return widthOf(text, CopyPath->style); });
    CopyPath->setText(joinedLines(pathLines));

    std::vector<Node*> placed;
    float y = -padding;
    const auto place = [&](Node& piece, float height) {
        // Nodes are placed by their centre, while `y` is the lower edge of what is stacked so far:
        // the headline goes to -40 - 22 = -62, and `y` becomes -84.
        piece.setY(y - height / 2);
        y -= height;
        placed.push_back(&piece);
    };
    place(Headline->node(), headlineHeight);
    y -= gap;
    Node& well = body.at("Well");
    // Without lines the well is hidden and takes neither height nor gap.
    well.setShown(shown > 0);
    if (shown > 0) {
        const float wellHeight = float(shown) * lineHeight + 2 * wellPadding;
        well.setSize({well.size().x, wellHeight});
        place(well, wellHeight);
        for (std::size_t i = 0; i < shown; ++i) {
            Node& line = Lines[i]->node();
            // place() has already moved `y` to the well's bottom, so its height is added back.
            // With two lines the well is 112 high, and their centres lie 77 and 35 above its
            // bottom.
            line.setPosition({10.0f, y + wellHeight - wellPadding - (float(i) + 0.5f) * lineHeight});
            // The lines are the body's children and not the well's, so they need the final shift
            // themselves.
            placed.push_back(&line);
        }
        y -= gap;
    }
    place(body.at("CopyText"), copyTextHeight);
    // An empty path gives no lines but still takes the height of one.
    const float pathHeight = float(std::max<std::size_t>(pathLines.size(), 1)) * pathLineHeight;
    CopyPath->node().setSize({textWidth, pathHeight});
    place(CopyPath->node(), pathHeight);
    y -= gap;
    place(*CloseButton, buttonSize.y);
    y -= padding;

    // Two lines and a path of one line make 446. Everything then rises by 223, which takes the
    // headline from -62 to 161 and the button from -369 to -146. The window's own node is only
    // resized, as it is centred already.
    const float height = -y;
    body.at("Window").setSize({windowWidth, height});
    for (Node* piece : placed)
        piece->setY(piece->y() + height / 2);
}

} // namespace kelp
