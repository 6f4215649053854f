/*
 * Turns the words of the command line into calls on the planning, atlas and contact sheet code.
 * main passes run to runTool as a callback, and run picks a command by its first word and by how
 * many words there are. Each command has its sources planned by planSprites before it writes or
 * prints a sprite, so a faulty drawing or a doubled name stops it first.
 */
#include "baker/atlas.h"
#include "baker/contact_sheet.h"
#include "engine/core/command_line.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

namespace {

using namespace kelp;
using namespace kelp::baker;
using Arguments = std::span<const std::string>;

constexpr const char* usage = R"(usage:
  kelpwick-bake atlas OUT.atlas SOURCE...
      bakes SVG files or folders into one atlas
  kelpwick-bake sheet OUT.png [--scale N] [--match TEXT] [--first] SOURCE...
      draws a contact sheet of SVG files or folders; --first leaves out later frames and parts
  kelpwick-bake list SOURCE...
      checks the drawings and prints each sprite's name, box and detail)";

// Options and sources may come in any order, and of an option given twice the last one counts.
void sheet(const std::filesystem::path& out, Arguments arguments) {
    float scale = 2;
    std::string match;
    bool firstFramesOnly = false;
    std::vector<std::filesystem::path> sources;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        // Taking the value moves i past it, so it is never read as an option or a source. As the
        // last word, --scale has no value and falls through to the usage error below.
        if (arguments[i] == "--scale" && hasValue)
            scale = std::strtof(arguments[++i].c_str(), nullptr);
        else if (arguments[i] == "--match" && hasValue)
            match = arguments[++i];
        else if (arguments[i] == "--first")
            firstFramesOnly = true;
        else if (arguments[i] == "--scale" || arguments[i] == "--match")
            throw UsageError();
        else if (arguments[i].starts_with('-'))
            throw unknownOption(arguments[i]);
        else
            sources.emplace_back(arguments[i]);
    }
    // strtof gives 0 for a word that is no number, which ends here. The negated test also turns
    // away NaN, which `scale <= 0` would let through.
    if (!(scale > 0))
        throw UsageError("--scale needs a number above 0.");
    std::vector<SpritePlan> sprites = planSprites(sources, match);
    if (firstFramesOnly)
        std::erase_if(sprites, [](const SpritePlan& sprite) { return sprite.kind != SpritePlan::Kind::FirstFrame; });
    for (const std::filesystem::path& file : writeContactSheet(out, sprites, scale))
        fmt::print("{}\n", file.string());
}

void list(Arguments sources) {
    for (const SpritePlan& sprite : planSprites({sources.begin(), sources.end()}))
        fmt::print("{}\t{} {} {} {}\t{}\n", sprite.name, sprite.box.x, sprite.box.y, sprite.box.width,
                   sprite.box.height, sprite.detail);
}

int run(Arguments arguments) {
    // The counts include the command itself: atlas and sheet need an output and at least one more
    // word, list just one.
    if (arguments.size() >= 3 && arguments[0] == "atlas")
        bakeAtlas(arguments[1], planSprites({arguments.begin() + 2, arguments.end()}));
    else if (arguments.size() >= 3 && arguments[0] == "sheet")
        sheet(arguments[1], arguments.subspan(2));
    else if (arguments.size() >= 2 && arguments[0] == "list")
        list(arguments.subspan(1));
    else if (!arguments.empty() && arguments[0].starts_with('-'))
        throw unknownOption(arguments[0]);
    else
        throw UsageError();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return kelp::runTool(argc, argv, usage, run);
}
