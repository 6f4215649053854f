/*
 * Keeps a template and, on each replace(), substitutes the pairs in a copy of it before handing
 * the result to the field.
 */
#include "frame/legacy/text_replace.h"

#include "engine/core/utf8.h"
#include "engine/text/text.h"
#include "frame/value_text.h"

#include <fmt/format.h>

namespace kelp::legacy {

TextReplace::TextReplace(Text& textfield, std::string templateText)
    : field(textfield), baseText(std::move(templateText)) {
    if (countCharacters(baseText) <= 1)
        baseText = textfield.text();
}

void TextReplace::replace(const std::vector<std::pair<std::string, std::string>>& arr) const {
    std::string text = baseText;
    // A later key also matches text that an earlier value brought in.
    for (const auto& [key, value] : arr)
        if (!key.empty())
            text = fmt::to_string(fmt::join(splitText(text, key), value));
    field->setText(std::move(text));
}

} // namespace kelp::legacy
