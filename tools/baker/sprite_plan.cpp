/*
 * Works out name, box, origin, borders and detail for each sprite, ready to be drawn. planSprites
 * reads the sources, picks the matching elements, plans them on several threads with planDrawing,
 * and then joins the results in file order while it checks the names. Within a drawing the frames
 * come first, because their bounds settle the box that they share; the parts follow, each with a
 * box of its own. Errors gain the sprite's name and file on the way out.
 */
#include "baker/sprite_plan.h"

#include "baker/parallel.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace kelp::baker {
namespace {

std::runtime_error faultIn(const std::filesystem::path& file, const std::string& sprite, const std::string& reason) {
    return std::runtime_error(fmt::format("{}: sprite \"{}\": {}", file.string(), sprite, reason));
}

// Without a data-box, the frames share the union of their bounds, so that they stay in register.
// Frames at (0, 0) and (5, -2), both 10 x 10, give the box (0, -2) of 15 x 12.
Box boxOf(pugi::xml_node element, const std::vector<SpritePlan>& frames) {
    if (const std::vector<float> box = numbers(element, "data-box", 4); !box.empty()) {
        if (box[2] <= 0 || box[3] <= 0 || box[2] > 8192 || box[3] > 8192)
            throw std::runtime_error("the sides of data-box should be above 0 and at most 8192");
        return {box[0], box[1], box[2], box[3]};
    }
    std::optional<Box> all;
    // A frame that shows nothing adds nothing; it is an error only if all of them are empty.
    for (const SpritePlan& frame : frames)
        if (const std::optional<Box> bounds = visibleBounds(frame.markup))
            all = all ? all->united(*bounds) : bounds;
    if (!all)
        throw std::runtime_error("it draws nothing (an empty sprite needs a data-box)");
    return *all;
}

int detailOf(pugi::xml_node element, const Box& box) {
    // as_int gives 0 for a value that is no number, so that is refused with the other wrong ones.
    if (const pugi::xml_attribute given = element.attribute("data-detail")) {
        const int detail = given.as_int();
        if (detail != 1 && detail != 2 && detail != 4 && detail != 8)
            throw std::runtime_error("data-detail should be 1, 2, 4 or 8");
        return detail;
    }
    // Small sprites get more pixels to the unit: 100 x 50 units get 8, 300 x 300 get 4, 400 x 300
    // get 2.
    const float area = box.width * box.height;
    return area <= 80 * 80 ? 8 : area <= 320 * 320 ? 4 : 2;
}

// Every GL that we run on takes textures of 4096 pixels a side, which must include a border.
int fittingDetail(int detail, const Box& box) {
    // A box 600 wide at detail 8 would take 4800 pixels, so it drops to 4, which takes 2400.
    // Halving keeps the detail a power of two, and it stops at 1.
    while (detail > 1 && std::max(box.width, box.height) * float(detail) > 4080)
        detail /= 2;
    return detail;
}

std::vector<SpritePlan> planDrawing(const Source& source, pugi::xml_node element) {
    const std::string name = element.attribute("data-sprite").value();
    const Drawing drawing(source, element);
    std::vector<SpritePlan> plans;
    // The reference that this returns holds only until the next add, which may move the whole
    // vector.
    const auto add = [&](std::string fullName, SpritePlan::Kind kind, Markup markup) -> SpritePlan& {
        return plans.emplace_back(SpritePlan{std::move(fullName), source.path(), kind, std::move(markup), {}});
    };
    // plans is still empty when the arguments for the first frame are worked out, which is what
    // marks it as the first.
    for (const std::string& frame : drawing.frames())
        add(frame == "-" ? name : name + frame,
            plans.empty() ? SpritePlan::Kind::FirstFrame : SpritePlan::Kind::LaterFrame, drawing.frameMarkup(frame));

    // This has to come before the parts are added, or boxOf would count their markup as frames.
    const Box box = boxOf(element, plans);
    const int detail = fittingDetail(detailOf(element, box), box);
    const std::vector<float> origin = numbers(element, "data-origin", 2);
    std::vector<float> slice = numbers(element, "data-slice", 4);
    // An absent data-slice gives no numbers, and this turns it into four zeros, which fit in any
    // box.
    slice.resize(4);
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height)
        throw std::runtime_error("the borders of data-slice do not fit in the box");
    for (SpritePlan& plan : plans) {
        plan.box = box;
        plan.detail = detail;
        plan.originX = origin.empty() ? box.x + box.width / 2 : origin[0];
        plan.originY = origin.empty() ? box.y + box.height / 2 : origin[1];
        std::ranges::copy(slice, plan.slice.begin());
    }

    // A part starts from the sprite's detail, lowered if its own box needs it. One that shows
    // nothing gets a box of one unit instead of an error. Its origin and slice stay 0.
    for (const std::string& part : drawing.parts()) {
        SpritePlan& plan = add(fmt::format("{}/{}", name, part), SpritePlan::Kind::Part, drawing.partMarkup(part));
        plan.box = visibleBounds(plan.markup).value_or(Box{0, 0, 1, 1});
        plan.detail = fittingDetail(detail, plan.box);
    }
    return plans;
}

} // namespace

std::vector<SpritePlan> planSprites(const std::vector<std::filesystem::path>& paths, const std::string& match) {
    const auto sources = readSources(paths);
    std::vector<std::pair<const Source*, pugi::xml_node>> drawings;
    // An empty match is found at the start of any name, so it lets all sprites through.
    for (const auto& source : sources)
        for (const pugi::xml_node element : source->root().children())
            if (const auto name = element.attribute("data-sprite");
                name && std::string(name.value()).find(match) != match.npos)
                drawings.emplace_back(source.get(), element);

    // Each call writes only its own slot, so the threads need no lock and the order does not
    // depend on which ends first.
    std::vector<std::vector<SpritePlan>> planned(drawings.size());
    inParallel(drawings.size(), [&](std::size_t i) {
        const auto [source, element] = drawings[i];
        try {
            planned[i] = planDrawing(*source, element);
        } catch (const std::runtime_error& error) {
            throw faultIn(source->path(), element.attribute("data-sprite").value(), error.what());
        }
    });

    std::vector<SpritePlan> plans;
    // Names can be compared only once they are complete: a sprite "a" with a frame "b" clashes
    // with a sprite "ab".
    std::map<std::string, std::filesystem::path> fileByName;
    for (std::vector<SpritePlan>& group : planned) {
        for (SpritePlan& plan : group) {
            if (const auto [first, isNew] = fileByName.emplace(plan.name, plan.file); !isNew)
                throw faultIn(plan.file, plan.name, "the name is also used in " + first->second.string());
            plans.push_back(std::move(plan));
        }
    }
    return plans;
}

Surface rasterise(const SpritePlan& plan, int width, int height) {
    try {
        return rasterise(plan.markup, plan.box, width, height);
    } catch (const std::runtime_error& error) {
        throw faultIn(plan.file, plan.name, error.what());
    }
}

} // namespace kelp::baker
