// Draws animations as rows of frames, straight from the sources, for whoever writes .anim files.

#include "baker/sprite_plan.h"
#include "engine/animation/playback.h"
#include "engine/core/command_line.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace {

using namespace kelp;
using namespace kelp::baker;
namespace fs = std::filesystem;

// Plays each requested animation in steps of a sixtieth of a second, keeps the cells of evenly
// spaced moments, then paints them all on one page and saves it as a PNG. All sampling comes
// before any drawing, because the page height is the sum of the strips' heights and a strip's
// layout can depend on the area its frames cover. Measuring and drawing share one store of
// sprites, so each drawing is rasterised at most once. A strip keeps its playback alive for as
// long as its cells are in use.
constexpr const char* usage = R"(usage: kelpwick-strip OUT.png [OPTION...] FILE[:ANIMATION]...
Run it at the top of the checkout. FILE alone shows all of its animations. The cross marks (0, 0).
  --frames N            frames of each animation (8)
  --box X Y W H         the area to show; without it, all that the animation covers
  --art PATH            read only these drawings, which is faster than assets/art; may be repeated
  --cell PART SPRITE    change a part's cell, as the game would
  --instance PART NAME  change a part's nested animation, as the game would)";

constexpr int pageWidth = 1600, tallestFrame = 480, gap = 4, captionHeight = 18;

struct Options {
    std::string out;
    int frames = 8;
    std::optional<Box> box;
    std::vector<fs::path> art;
    std::vector<std::pair<std::string, std::string>> cells, instances;
    std::vector<std::string> animations;
};

Options readOptions(const std::vector<std::string>& words) {
    Options options;
    std::size_t i = 0;
    // Running out of words is a usage error, so an option that lacks its values cannot read past
    // the end.
    const auto word = [&] { return i < words.size() ? words[i++] : throw UsageError(); };
    // Text that is no number reads as 0, so a garbled width or height is turned down by the check
    // after the loop.
    const auto number = [&] { return std::strtof(word().c_str(), nullptr); };
    while (i < words.size()) {
        const std::string option = word();
        if (option == "--frames")
            options.frames = std::clamp(std::atoi(word().c_str()), 1, 64);
        else if (option == "--box")
            options.box = Box{number(), number(), number(), number()};
        else if (option == "--art")
            options.art.emplace_back(word());
        else if (option == "--cell")
            options.cells.push_back({word(), word()});
        else if (option == "--instance")
            options.instances.push_back({word(), word()});
        else if (option.starts_with('-'))
            throw unknownOption(option);
        else if (options.out.empty())
            options.out = option;
        else
            options.animations.push_back(option);
    }
    // The first plain word becomes the output, so having an animation implies having an output
    // too. The box test is negated so that a NaN size also fails; both sizes are divisors later.
    if (options.animations.empty() || (options.box && !(options.box->width > 0 && options.box->height > 0)))
        throw UsageError();
    // Filled in only when no path was given, so --art replaces the default and does not add to it.
    if (options.art.empty())
        options.art.emplace_back("assets/art");
    return options;
}

// The drawings, planned and drawn only when an animation shows them.
class Sprites {
public:
    struct Sprite {
        Box box; // about its origin
        Surface pixels;
    };

    explicit Sprites(std::vector<fs::path> art) : plans(planSprites(art)) {}

    // The returned reference stays valid while further sprites are drawn, since a std::map does
    // not move its elements.
    const Sprite& operator[](const std::string& name) {
        if (const auto found = drawn.find(name); found != drawn.end())
            return found->second;
        const auto plan = std::ranges::find(plans, name, &SpritePlan::name);
        if (plan == plans.end())
            throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
        // Moves the box so that the sprite's origin is at (0, 0): a left edge at 10 with the
        // origin at 25 becomes -15.
        const Box box{plan->box.x - plan->originX, plan->box.y - plan->originY, plan->box.width, plan->box.height};
        // Two pixels a unit match the largest scale a strip can have, so drawings are not enlarged
        // by the page scale. Sizes round up: a width of 10.3 gives 21 pixels.
        Sprite sprite{box, rasterise(*plan, int(std::ceil(box.width * 2)), int(std::ceil(box.height * 2)))};
        return drawn.emplace(name, std::move(sprite)).first->second;
    }

private:
    std::vector<SpritePlan> plans;
    std::map<std::string, Sprite> drawn;
};

// The frames of one animation and their place on the page.
struct Strip {
    struct Frame {
        float time;
        std::vector<Playback::Cell> cells;
    };

    std::string name;
    std::unique_ptr<Playback> playback; // owns the names of changed cells
    std::vector<Frame> frames;
    Box box;
    float scale = 1;
    int columns = 1;

    int cellWidth() const { return int(box.width * scale) + gap; }
    int cellHeight() const { return int(box.height * scale) + captionHeight; }
    // Rounds the rows up: with 4 columns, 8 frames take 11 / 4 = 2 rows and 9 frames take 12 / 4 =
    // 3.
    int height() const { return (int(frames.size()) + columns - 1) / columns * cellHeight() + gap; }
};

// Takes all four corners of each sprite through the cell's matrix, as a rotation can make any of
// them the outermost. The starting box keeps the origin in view and gives an animation without
// cells a size above zero. Alpha is ignored, so invisible cells count as well.
Box coveredBy(const Strip& strip, Sprites& sprites) {
    Box covered{-8, -8, 16, 16};
    for (const auto& frame : strip.frames) {
        for (const auto& [name, m, alpha] : frame.cells) {
            const Box& box = sprites[*name].box;
            for (const float x : {box.x, box.x + box.width}) {
                for (const float y : {box.y, box.y + box.height})
                    covered = covered.united({m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, 1, 1});
            }
        }
    }
    return covered;
}

Strip makeStrip(AnimationLibrary& library, const std::string& name, const Options& options, Sprites& sprites) {
    Strip strip{name, std::make_unique<Playback>(library, name)};
    Playback& playback = *strip.playback;
    // Changes are made before the first step, so the frame at time 0 already shows them.
    for (const auto& [part, instance] : options.instances)
        playback.setInstance(part, instance);
    for (const auto& [part, sprite] : options.cells)
        playback.setCell(part, sprite);

    // The last frame of a loop would only repeat the first.
    const int intervals = std::max(options.frames - (playback.animation().loops ? 0 : 1), 1);
    std::vector<std::string> userData;
    // The step count carries over from frame to frame, so playback only moves forward. Each target
    // is worked out from the frame number, which keeps rounding errors from adding up: a loop of
    // one second in 8 frames stops at steps 0, 8, 15, 23 and so on.
    for (int i = 0, step = 0; i < options.frames; ++i) {
        for (; step < std::lround(playback.animation().length * 60 * float(i) / float(intervals)); ++step)
            playback.advance(1.0f / 60, userData);
        playback.collectCells(strip.frames.emplace_back(Strip::Frame{playback.time()}).cells);
    }

    strip.box = options.box ? *options.box : coveredBy(strip, sprites);
    // Wide boxes get 4 columns and the others 8, but never more than there are frames. 300 by 200
    // counts as wide; 300 by 500 does not, because 300 is below 350.
    strip.columns =
        std::min(options.frames, strip.box.width > 200 && strip.box.width > strip.box.height * 0.7f ? 4 : 8);
    // Columns are whole pixels wide.
    const int columnWidth = pageWidth / strip.columns - gap;
    // The largest scale that fits both the column and the height limit, up to 2. For 300 by 200 in
    // 4 columns, the column is 396 wide, so min(2, 1.32, 2.4) gives 1.32.
    strip.scale = std::min({2.0f, float(columnWidth) / strip.box.width, tallestFrame / strip.box.height});
    return strip;
}

void drawCell(cairo_t* canvas, const Playback::Cell& cell, const Sprites::Sprite& sprite) {
    // A context that was given such a matrix stays in an error state and ignores all later
    // drawing, so one flattened cell would cost the rest of the page.
    const auto& m = cell.matrix;
    // Cairo refuses a matrix that flattens everything.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-5f)
        return;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_save(canvas);
    cairo_transform(canvas, &matrix);
    // Maps the pixels onto the sprite's box. The scale uses the surface's real size, because that
    // was rounded up.
    cairo_translate(canvas, sprite.box.x, sprite.box.y);
    cairo_scale(canvas, sprite.box.width / float(cairo_image_surface_get_width(sprite.pixels.get())),
                sprite.box.height / float(cairo_image_surface_get_height(sprite.pixels.get())));
    cairo_set_source_surface(canvas, sprite.pixels.get(), 0, 0);
    cairo_paint_with_alpha(canvas, cell.alpha);
    cairo_restore(canvas);
}

// Expects the origin at the frame's top left corner, and leaves the transform and the clip
// changed, so the caller has to save and restore around it.
void drawFrame(cairo_t* canvas, const Strip& strip, const Strip::Frame& frame, Sprites& sprites) {
    cairo_select_font_face(canvas, "MotoyaLMaru", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 13);
    cairo_set_source_rgb(canvas, 0.06, 0.13, 0.29);
    cairo_move_to(canvas, 2, captionHeight - 4);
    // The first frame is recognised by its address, so `frame` must be the element in the strip
    // and not a copy.
    cairo_show_text(canvas, (&frame == &strip.frames[0] ? strip.name : fmt::format("{:.2f} s", frame.time)).c_str());

    // From here on, coordinates are those of the animation. With a box starting at x = -50 and a
    // scale of 2, x = 0 lands 100 pixels from the left.
    cairo_translate(canvas, 0, captionHeight);
    cairo_scale(canvas, strip.scale, strip.scale);
    cairo_translate(canvas, -strip.box.x, -strip.box.y);
    // The clip confines the background to the box and cuts off cells that reach beyond it, as they
    // may with --box.
    cairo_rectangle(canvas, strip.box.x, strip.box.y, strip.box.width, strip.box.height);
    cairo_clip(canvas);
    cairo_set_source_rgb(canvas, 0.45, 0.76, 0.92);
    cairo_paint(canvas);
    for (const auto& cell : frame.cells)
        drawCell(canvas, cell, sprites[*cell.sprite]);

    // Undoing the scale gives the cross the same size in pixels on every strip. The origin stays
    // put, and the clip hides the cross if the box leaves it out.
    cairo_scale(canvas, 1 / strip.scale, 1 / strip.scale);
    cairo_set_source_rgba(canvas, 1, 0, 0, 0.7);
    cairo_rectangle(canvas, -4, -0.5, 8, 1);
    cairo_rectangle(canvas, -0.5, -4, 1, 8);
    cairo_fill(canvas);
}

void run(const Options& options) {
    AnimationLibrary library("assets/animations");
    Sprites sprites(options.art);
    std::vector<Strip> strips;
    for (const std::string& name : options.animations) {
        // A bare file name matches every animation in the file. A name with a colon matches the
        // one whose address the library returns for it.
        for (const auto& animation : library.find(name).file->animations) {
            if (name.find(':') == name.npos)
                strips.push_back(makeStrip(library, name + ":" + animation.name, options, sprites));
            else if (&animation == library.find(name).animation)
                strips.push_back(makeStrip(library, name, options, sprites));
        }
    }

    int height = 0;
    for (const Strip& strip : strips)
        height += strip.height();
    const Surface page = makeSurface(pageWidth, height);
    const Canvas canvas(cairo_create(page.get()), cairo_destroy);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_paint(canvas.get());
    for (const Strip& strip : strips) {
        for (int i = 0; i < int(strip.frames.size()); ++i) {
            const int row = i / strip.columns;
            cairo_save(canvas.get());
            // With 8 columns, frame 9 goes to column 1 of row 1, both counted from 0.
            cairo_translate(canvas.get(), i % strip.columns * strip.cellWidth(), row * strip.cellHeight());
            drawFrame(canvas.get(), strip, strip.frames[i], sprites);
            cairo_restore(canvas.get());
        }
        // This shift is outside the save and restore, so it adds up and each strip starts below
        // the one before.
        cairo_translate(canvas.get(), 0, strip.height());
    }
    if (cairo_surface_write_to_png(page.get(), options.out.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("{}: cannot be written", options.out));
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, usage, [](const std::vector<std::string>& words) {
        run(readOptions(words));
        return 0;
    });
}
