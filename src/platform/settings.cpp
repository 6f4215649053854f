/*
 * Merges the packaged settings.toml and the player's own into one flat map and answers lookups
 * from it. read() parses a file, flatten() turns its nested tables into dotted keys, and
 * loadSettings() lays the player's values over the packaged ones.
 */
#include "platform/settings.h"

#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "platform/fatal_error.h"
#include "platform/folders.h"

#include <fmt/core.h>
#include <map>
#include <toml++/toml.h>

namespace kelp {
namespace {

using Settings = std::map<std::string, std::string, std::less<>>;
// Empty until the first load, which setting() takes as its cue to load.
Settings current;

// Under [links], store_page = "x" becomes the key "links.store_page": the inner call gets the
// prefix "links.". Numbers, booleans and arrays are refused.
void flatten(const toml::table& table, const std::string& prefix, const std::string& file, Settings& settings) {
    for (const auto& [name, node] : table) {
        const auto key = prefix + std::string(name.str());
        if (node.is_table())
            flatten(*node.as_table(), key + ".", file, settings);
        else if (node.is_string())
            settings[key] = node.as_string()->get();
        else
            throw FatalError(fmt::format("The setting {:?} in {} must be a text in quotes.", key, file));
    }
}

Settings read(const std::string& file) {
    Settings settings;
    hasFile(file); // reading tells of a missing file, but would wait on a pipe
    // Read here rather than by the parser, whose file is not closed on exec.
    const std::optional<std::string> text = fileBytes(file);
    if (!text)
        throw FatalError(fmt::format("The settings file {} cannot be read.", file));
    try {
        flatten(toml::parse(*text, file), "", file, settings);
    } catch (const toml::parse_error& error) {
        // The parser's own description may quote the line, and the line may hold a key.
        const auto line = error.source().begin.line;
        // The parser counts lines from 1, so 0 means that the error has no known place.
        throw FatalError(line == 0 ? fmt::format("The settings file {} cannot be read.", file)
                                   : fmt::format("The settings file {} has a mistake in line {}.", file, line));
    }
    return settings;
}

} // namespace

void loadSettings() {
    Settings settings = read(assetFolder() / "settings.toml");
    const auto own = configFolder() / "settings.toml";
    if (hasFile(own)) {
        for (auto& [key, value] : read(own)) {
            // The packaged file decides which keys exist. A misspelt key of the player's is logged
            // and changes nothing.
            if (settings.contains(key))
                settings[key] = std::move(value);
            else
                writeLine(fmt::format("{} has the unknown setting {}, which is ignored.", own.string(), key));
        }
    }
    // Last, so that a file that throws during a reload leaves the earlier settings in force.
    current = std::move(settings);
}

std::string setting(std::string_view key) {
    if (current.empty())
        loadSettings();
    // The map's std::less<> lets find() take the string_view without building a string.
    const auto found = current.find(key);
    if (found == current.end())
        throw std::logic_error(fmt::format("settings.toml has no setting {}", key));
    return found->second;
}

} // namespace kelp
