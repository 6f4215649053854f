/*
 * Splits markup into plain UTF-8 text and a list of characters, with the colour and size in force
 * at each. The constructor walks the markup once from the front: a tag that is understood changes
 * a stack and is dropped, and anything else is copied character by character. Colours and sizes
 * have separate stacks, so their tags may overlap without closing each other.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include <charconv>

namespace kelp {
namespace {

constexpr float largestSize = 1000;

std::optional<std::uint32_t> parseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"red", 0xFF0000FF},
        {"green", 0x008000FF}, {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}};
    for (const auto& [name, color] : named)
        if (text == name)
            return color;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t color = 0;
    // Parsing stops at the first character that is no hex digit, so "#12345G" is refused here.
    if (std::from_chars(text.begin() + 1, text.end(), color, 16).ptr != text.end())
        return std::nullopt;
    // Six digits carry no alpha and become opaque: "#FF8000" gives 0xFF8000FF.
    return text.size() == 7 ? color << 8 | 0xFF : color;
}

std::optional<float> parseSize(std::string_view text) {
    float size = 0;
    // The negated range also refuses NaN, which from_chars can read. "24px" fails because parsing
    // stops at the "p".
    if (std::from_chars(text.begin(), text.end(), size).ptr != text.end() || !(size >= 1 && size <= largestSize))
        return std::nullopt;
    return size;
}

// The values of one kind of tag that are open.
template <class Value>
struct OpenTags {
    std::string_view name;
    std::optional<Value> (*parse)(std::string_view);
    std::vector<Value> values{};

    // `tag` is what stands between the brackets. False if it is not one of ours.
    bool apply(std::string_view tag) {
        // A closing tag with nothing open matches neither test and so stays in the text.
        if (tag.starts_with('/') && tag.substr(1) == name && !values.empty()) {
            values.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('='))
            return false;
        const std::optional<Value> value = parse(tag.substr(name.size() + 1));
        if (value)
            values.push_back(*value);
        return value.has_value();
    }

    std::optional<Value> current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }
};

} // namespace

StyledText::StyledText(std::string_view markup) {
    OpenTags<std::uint32_t> colors{"color", parseColor};
    OpenTags<float> sizes{"size", parseSize};
    while (!markup.empty()) {
        if (const std::size_t end = markup.front() == '<' ? markup.find('>') : markup.npos; end != markup.npos) {
            if (const std::string_view tag = markup.substr(1, end - 1); colors.apply(tag) || sizes.apply(tag)) {
                markup.remove_prefix(end + 1);
                continue;
            }
        }
        characters.push_back({int(plain.size()), colors.current(), sizes.current()});
        const gunichar code = g_utf8_get_char_validated(markup.data(), gssize(markup.size()));
        // Malformed input yields codes that fail validation. A zero byte counts as invalid too.
        const bool isValid = code != 0 && g_unichar_validate(code);
        // A bad byte is skipped singly but adds three bytes to `plain`.
        const std::size_t length = isValid ? g_unichar_to_utf8(code, nullptr) : 1;
        plain += isValid ? markup.substr(0, length) : "\uFFFD";
        markup.remove_prefix(length);
    }
}

} // namespace kelp
