#pragma once

#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace kelp {
class Text;
}

namespace kelp::legacy {

// Fills a text from a template with placeholders.
class TextReplace {
public:
    // A template of one character or none stands for the field's present text.
    TextReplace(Text& textfield, std::string templateText);

    // Pairs of placeholder and value, applied in order. Every call starts from the template.
    void replace(const std::vector<std::pair<std::string, std::string>>& arr) const;

private:
    Handle<Text> field;
    std::string baseText;
};

} // namespace kelp::legacy
