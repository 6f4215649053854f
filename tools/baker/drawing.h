#pragma once

#include "baker/source.h"

#include <string>
#include <vector>

namespace kelp::baker {

// The plain SVG of one sprite, short of the root element, which depends on the box that it is drawn into.
using Markup = std::string;

// One element with `data-sprite`. Turns our additions to SVG (frames, poses, shapes and parts) into plain SVG.
class Drawing {
public:
    Drawing(const Source& source, pugi::xml_node element);

    // The suffixes of its frames; "-" is the bare name.
    std::vector<std::string> frames() const;
    std::vector<std::string> parts() const;

    Markup frameMarkup(const std::string& frame) const;
    // A part is drawn at rest, without the parts inside it.
    Markup partMarkup(const std::string& part) const;

private:
    Markup finish(pugi::xml_document& document) const;

    const Source& source;
    pugi::xml_document expanded; // the element, with a copy in place of every <use>
};

// The numbers in an attribute; none if it is absent. Throws unless there are `count` of them.
std::vector<float> numbers(pugi::xml_node element, const char* attribute, std::size_t count);

} // namespace kelp::baker
