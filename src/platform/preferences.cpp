/*
 * Keeps the preferences in one TOML table in memory, which load() fills, the getters and setters
 * use and save() writes out. The `changed` flag links them: setters raise it, and a load or a
 * successful save clears it.
 */
#include "platform/preferences.h"

#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "platform/folders.h"

#include <cerrno>
#include <cstring>
#include <fmt/core.h>
#include <sstream>
#include <toml++/toml.h>

namespace kelp::preferences {
namespace {

toml::table values;
bool changed = false;

std::string file() {
    return dataFolder() / "preferences.toml";
}

} // namespace

int getInt(const std::string& key, int fallback) {
    // value_or() alone would also convert other types, so that a stored `true` would read as 1.
    return values[key].is_integer() ? values[key].value_or(fallback) : fallback;
}

std::string getString(const std::string& key, const std::string& fallback) {
    return values[key].value_or(fallback);
}

void setInt(const std::string& key, int value) {
    values.insert_or_assign(key, value);
    changed = true;
}

void setString(const std::string& key, const std::string& value) {
    values.insert_or_assign(key, value);
    changed = true;
}

bool save() {
    // This also leaves a damaged file as it is until a preference is set.
    if (!changed)
        return true;
    std::ostringstream text;
    text << values << '\n';
    if (!replaceFile(file(), text.str())) {
        // Copied at once, because the calls that build the message may change errno.
        const int cause = errno;
        writeLine(fmt::format("The preferences cannot be written to {} ({}).", file(), std::strerror(cause)));
        return false;
    }
    changed = false;
    return true;
}

void load() {
    values.clear();
    changed = false;
    if (!hasFile(file()))
        return;
    // Read here rather than by the parser, whose file is not closed on exec.
    const std::optional<std::string> text = fileBytes(file());
    try {
        if (text) {
            values = toml::parse(*text, file());
            return;
        }
    } catch (const toml::parse_error&) {
    }
    // Reached both when the file gave no text and when the text did not parse; the table is still
    // empty then.
    writeLine(fmt::format("The preferences in {} cannot be read, so the defaults are used.", file()));
}

} // namespace kelp::preferences
