/*
 * Turns one element of an SVG source into markup for a frame of its animation or for one of its
 * parts. The constructor makes an expanded copy without uses, and each request works on a fresh
 * copy of that. selectFrame() drops what belongs to other frames, applyPoses() adds transforms,
 * buildShapes() clips markings to their outline and isolatePart() removes the other parts.
 * finish() then fetches the definitions still referred to and puts the style in front. The order
 * matters, since shapes are built from what the earlier steps left.
 */
#include "baker/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kelp::baker {
namespace {

using pugi::xml_node;

// How many uses may nest before the chain is taken for a loop.
constexpr int deepestUse = 24;

std::vector<std::string> words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

bool hasWord(xml_node node, const char* attribute, const std::string& word) {
    // Whole words are compared, so a frame named walk is not found in walk2.
    return std::ranges::count(words(node.attribute(attribute).value()), word) > 0;
}

bool is(xml_node node, std::string_view name) {
    return node.name() == name;
}

// True for what is only referred to, and so never drawn where it stands.
bool isDefinition(xml_node node) {
    static const std::set<std::string_view> names = {"defs",           "style",   "title",  "desc",
                                                     "clipPath",       "mask",    "filter", "marker",
                                                     "linearGradient", "pattern", "symbol", "radialGradient"};
    return names.contains(node.name());
}

// A copy of the list, so that the caller may add and remove children.
std::vector<xml_node> elementsIn(xml_node parent) {
    std::vector<xml_node> result;
    for (const xml_node child : parent.children())
        if (child.type() == pugi::node_element)
            result.push_back(child);
    return result;
}

void set(xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void appendTo(xml_node node, const char* name, const std::string& value) {
    set(node, name, node.attribute(name).value() + value);
}

pugi::xml_attribute linkOf(xml_node node) {
    return node.attribute("href") ? node.attribute("href") : node.attribute("xlink:href");
}

xml_node targetOf(xml_node node, const Source& source) {
    const std::string_view link = linkOf(node).value();
    if (!link.starts_with('#'))
        throw std::runtime_error(fmt::format("the link \"{}\" does not start with #", link));
    return source.element(link.substr(1));
}

// Replaces each <use> by a copy of its target, so that poses reach inside it. Definitions are dropped: those that are
// needed come back in finish().
void expandUses(xml_node node, const Source& source, int depth) {
    if (depth > deepestUse)
        throw std::runtime_error("a <use> refers to itself");
    node.remove_attribute("data-sprite");
    if (!is(node, "use")) {
        for (const xml_node child : elementsIn(node)) {
            if (isDefinition(child))
                node.remove_child(child);
            else
                expandUses(child, source, depth);
        }
        return;
    }
    const xml_node target = targetOf(node, source);
    xml_node offset = node.append_child("g");
    set(offset, "transform",
        fmt::format("translate({} {})", node.attribute("x").as_string("0"), node.attribute("y").as_string("0")));
    // The copy comes from the source and may hold uses of its own, so the last line expands it one
    // level deeper.
    xml_node copy = offset.append_copy(target);
    if (is(copy, "symbol")) {
        // A symbol draws nothing where it stands. As an svg element it keeps the scaling of its
        // viewBox, for which it needs the width and height of the use.
        copy.set_name(copy.attribute("viewBox") ? "svg" : "g");
        for (const char* side : {"width", "height"})
            if (node.attribute(side))
                set(copy, side, node.attribute(side).value());
    }
    node.set_name("g");
    for (const char* name : {"href", "xlink:href", "x", "y", "width", "height"})
        node.remove_attribute(name);
    expandUses(copy, source, depth + 1);
}

bool isPart(xml_node node, const std::string& part) {
    return !part.empty() && node.attribute("data-part").value() == part;
}

bool holdsPart(xml_node node, const std::string& part) {
    return isPart(node, part) || node.find_node([&](xml_node inner) { return isPart(inner, part); });
}

// Drops what belongs to other frames, except on the way to `keptPart`.
void selectFrame(xml_node parent, const std::string& frame, const std::string& keptPart = {}) {
    for (const xml_node node : elementsIn(parent)) {
        // A node of another frame stays if it is or holds the wanted part; its children are then
        // sorted in the same way.
        if (node.attribute("data-only") && !hasWord(node, "data-only", frame) && !holdsPart(node, keptPart))
            parent.remove_child(node);
        else
            selectFrame(node, frame, keptPart);
    }
}

void applyPoses(xml_node node, const std::string& frame) {
    if (const pugi::xml_attribute pose = node.attribute(("data-" + frame).c_str())) {
        // Without data-pivot the list is empty, and resize() makes the pivot 0 0.
        std::vector<float> pivot = numbers(node, "data-pivot", 2);
        pivot.resize(2);
        // The pose goes behind the node's own transform, so it acts first, in the node's own
        // coordinates. With the pivot 10 20, rotate(30) becomes translate(10 20) rotate(30)
        // translate(-10 -20), which turns the node about that point.
        appendTo(node, "transform",
                 fmt::format(" translate({} {}) {} translate({} {})", pivot[0], pivot[1], pose.value(), -pivot[0],
                             -pivot[1]));
    }
    for (const xml_node child : node.children())
        applyPoses(child, frame);
}

void forceStyle(xml_node node, const std::string& declaration) {
    // The last declaration in a style attribute wins, so fill:red;fill:none draws no fill. The
    // children get it as well, since a style of their own would beat an inherited one.
    appendTo(node, "style", (node.attribute("style") ? ";" : "") + declaration);
    for (const xml_node child : elementsIn(node))
        forceStyle(child, declaration);
}

// A clip path cannot hold groups, so their transforms move down to the shapes.
void addToClip(xml_node clip, xml_node node, std::string transform) {
    // Outer transforms come first: a shape with rotate(10) in a group with translate(5 0) gets
    // both, in the order translate, rotate.
    transform += fmt::format(" {}", node.attribute("transform").value());
    if (is(node, "g")) {
        for (const xml_node child : elementsIn(node))
            addToClip(clip, child, transform);
        return;
    }
    xml_node copy = clip.append_copy(node);
    copy.remove_attribute("data-part");
    if (!words(transform).empty())
        set(copy, "transform", transform);
    if (node.attribute("fill-rule"))
        set(copy, "clip-rule", node.attribute("fill-rule").value());
}

void buildShapes(xml_node node, int& clipCount) {
    for (const xml_node child : elementsIn(node))
        buildShapes(child, clipCount);
    const std::vector<xml_node> children = elementsIn(node);
    // The first child is the outline and the rest are markings; an outline alone needs no clip.
    if (children.size() < 2 || !hasWord(node, "class", "shape"))
        return;
    const xml_node outline = children.front();
    // The count runs through the whole document, which keeps the ids apart, and the prefix tells
    // scanText() not to look for them in the source.
    const std::string id = fmt::format("baked-shape-{}", clipCount++);
    const xml_node clip = node.append_child("clipPath");
    set(clip, "id", id);
    addToClip(clip, outline, "");

    xml_node markings = node.append_child("g");
    set(markings, "clip-path", fmt::format("url(#{})", id));
    set(markings, "stroke", "none");
    for (std::size_t i = 1; i < children.size(); ++i)
        markings.append_move(children[i]);

    // The stroke has to lie over the markings, so the outline is drawn twice: filled at the bottom
    // and stroked on top. The copy is made before the original loses its stroke, or it would have
    // none either.
    forceStyle(node.append_copy(outline), "fill:none");
    forceStyle(outline, "stroke:none");
}

// Keeps the part, and the groups around it for their transforms, styles and clips.
void isolatePart(xml_node parent, const std::string& part, bool isInside) {
    for (const xml_node node : elementsIn(parent)) {
        if (isDefinition(node))
            continue;
        // A node's own data-part decides, and without one it goes with its parent. So a hand
        // inside an arm is left out of the arm's picture if both are parts.
        const bool belongs = node.attribute("data-part") ? isPart(node, part) : isInside;
        if (belongs || holdsPart(node, part))
            isolatePart(node, part, belongs);
        else
            parent.remove_child(node);
    }
}

void collectParts(xml_node node, std::vector<std::string>& parts) {
    if (const pugi::xml_attribute part = node.attribute("data-part"); part && !std::ranges::count(parts, part.value()))
        parts.emplace_back(part.value());
    for (const xml_node child : node.children())
        collectParts(child, parts);
}

// Copies into `defs` everything that a drawing refers to by id, and whatever that refers to in turn.
class DefinitionGatherer {
public:
    DefinitionGatherer(const Source& source, xml_node defs) : source(source), defs(defs) {}

    void scanText(std::string_view text) {
        for (std::size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            // The id runs from the # to the bracket or quote, so url(#glow) and url('#glow') both
            // give glow.
            const std::size_t start = text.find('#', at) + 1;
            const std::string_view id = text.substr(start, text.find_first_of(")'\"", start) - start);
            if (!id.starts_with("baked-"))
                add(source.element(id));
        }
    }

    void scan(xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes())
            scanText(attribute.value());
        if (const pugi::xml_attribute link = linkOf(node)) {
            add(targetOf(node, source));
            // The constructor of Drawing leaves out the root's xmlns attributes, so an xlink:
            // prefix would be undeclared in the result.
            pugi::xml_attribute(link).set_name("href");
        }
        for (const xml_node child : node.children())
            scan(child);
    }

private:
    void add(xml_node definition) {
        // Marked as added before it is scanned, so that definitions which refer to each other do
        // not go round for ever. The set holds the source's nodes, not the copies, so each is
        // copied once.
        if (added.insert(definition).second)
            scan(defs.append_copy(definition));
    }

    const Source& source;
    xml_node defs;
    std::set<xml_node> added;
};

} // namespace

std::vector<float> numbers(xml_node element, const char* attribute, std::size_t count) {
    if (!element.attribute(attribute))
        return {};
    const std::vector<std::string> texts = words(element.attribute(attribute).value());
    std::vector<float> result;
    for (const std::string& text : texts) {
        float value = 0;
        const char* end = text.data() + text.size();
        // The whole word must be a number: 12px is left out here and then fails the count below.
        if (std::from_chars(text.data(), end, value).ptr == end && std::isfinite(value))
            result.push_back(value);
    }
    if (texts.size() != count || result.size() != count)
        throw std::runtime_error(
            fmt::format("{}=\"{}\" should be {} numbers", attribute, element.attribute(attribute).value(), count));
    return result;
}

Drawing::Drawing(const Source& source, xml_node element) : source(source) {
    // The group stands for the file's root, whose class and paint the drawing inherits.
    xml_node root = expanded.append_child("g");
    for (const pugi::xml_attribute attribute : source.root().attributes())
        if (!std::string_view(attribute.name()).starts_with("xml"))
            root.append_copy(attribute);
    expandUses(root.append_copy(element), source, 0);
}

std::vector<std::string> Drawing::frames() const {
    // The first child is the group for the root, and its first child is the element itself.
    // Without a list there is one frame, named -.
    const std::vector<std::string> listed =
        words(expanded.first_child().first_child().attribute("data-frames").value());
    return listed.empty() ? std::vector<std::string>{"-"} : listed;
}

std::vector<std::string> Drawing::parts() const {
    std::vector<std::string> result;
    collectParts(expanded, result);
    return result;
}

Markup Drawing::frameMarkup(const std::string& frame) const {
    pugi::xml_document document;
    document.reset(expanded);
    selectFrame(document, frame);
    // This comes before the shapes are built, since addToClip() drops groups and keeps only the
    // transforms they have by then.
    applyPoses(document, frame);
    int clipCount = 0;
    buildShapes(document, clipCount);
    return finish(document);
}

Markup Drawing::partMarkup(const std::string& part) const {
    pugi::xml_document document;
    document.reset(expanded);
    // No pose is applied here: the part is shown as drawn, in the state of the first frame, even
    // if only other frames have it.
    selectFrame(document, frames().front(), part);
    int clipCount = 0;
    buildShapes(document, clipCount);
    // This comes after buildShapes(), which takes the first child for the outline; isolating the
    // part earlier could remove that child.
    isolatePart(document, part, false);
    return finish(document);
}

Markup Drawing::finish(pugi::xml_document& document) const {
    // Taken before anything is put in front of it, as first_child() would then find the defs.
    const xml_node picture = document.first_child();
    DefinitionGatherer gatherer(source, document.prepend_child("defs"));
    gatherer.scanText(source.style());
    gatherer.scan(picture);
    document.prepend_child("style").text().set(source.style().c_str());

    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

} // namespace kelp::baker
