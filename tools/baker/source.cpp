/*
 * Finds drawing files, parses them and ties each to the shared files that it may borrow from.
 * readSources expands the paths, looks up the shared files once for each folder and builds a
 * Source for each drawing. The constructor gathers the styles and ids in one walk over the tree,
 * so that later calls only read. element searches the file's own ids, then follows the chain of
 * shared files.
 */
#include "baker/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace kelp::baker {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view gameShared = "shared.svg";
constexpr std::string_view atlasShared = "_shared.svg";

int lineAt(const fs::path& path, std::ptrdiff_t offset) {
    std::ifstream in(path, std::ios::binary);
    int line = 1;
    for (char c; offset-- > 0 && in.get(c);)
        line += c == '\n';
    return line;
}

std::vector<fs::path> drawingFiles(const fs::path& path) {
    // A file that is named outright is taken whatever it is called; the filter below is for
    // folders.
    if (!fs::is_directory(path))
        return {path};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        const fs::path name = entry.path().filename();
        if (name.extension() == ".svg" && name != gameShared && name != atlasShared)
            files.push_back(entry.path());
    }
    // Folders are listed in no fixed order; sorting keeps the output the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::shared_ptr<const Source> readShared(const fs::path& folder) {
    std::shared_ptr<const Source> shared;
    // Climbs from the folder and stops at the nearest match: for /art/ui/icons it tries icons, ui,
    // then art. The root directory has no relative path, which ends the climb.
    for (fs::path above = folder; !shared && above.has_relative_path(); above = above.parent_path())
        if (fs::exists(above / gameShared))
            shared = std::make_shared<Source>(above / gameShared, nullptr);
    // The folder's own shared file goes in front of the one found above, so its ids win and its
    // styles come later.
    if (fs::exists(folder / atlasShared))
        shared = std::make_shared<Source>(folder / atlasShared, shared);
    return shared;
}

} // namespace

// The style sheet starts as a copy of the shared one, and index appends to it.
Source::Source(fs::path path, std::shared_ptr<const Source> sharedFile)
    : file(std::move(path)), shared(std::move(sharedFile)), styleSheet(shared ? shared->style() : "") {
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), lineAt(file, result.offset), result.description()));
    if (std::string_view(root().name()) != "svg")
        throw std::runtime_error(fmt::format("{}: the root element is not <svg>", file.string()));
    index(root());
}

pugi::xml_node Source::element(std::string_view id) const {
    if (const auto found = ids.find(id); found != ids.end())
        return found->second;
    if (shared)
        return shared->element(id);
    throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
}

void Source::index(pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        const auto fail = [&](const std::string& reason) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}", file.string(), lineAt(file, node.offset_debug()), reason));
        };
        const std::string_view name = node.name();
        if (name == "text" || name == "image")
            fail(fmt::format("<{}> is not allowed: draw it with paths", name));
        // planSprites looks only at the children of the root, so a sprite further down would be
        // passed over in silence.
        if (node.attribute("data-sprite") && parent != root())
            fail("data-sprite belongs on a child of the root");
        if (name == "style")
            styleSheet += node.text().get();
        // The keys point into the document's memory and hold as long as it does. Only ids within
        // one file clash; an id that a shared file also has hides the shared one.
        if (const pugi::xml_attribute id = node.attribute("id"); id && !ids.emplace(id.value(), node).second)
            fail(fmt::format("the id \"{}\" is used twice", id.value()));
        index(node);
    }
}

std::vector<std::shared_ptr<const Source>> readSources(const std::vector<fs::path>& paths) {
    std::map<fs::path, std::shared_ptr<const Source>> sharedByFolder;
    std::vector<std::shared_ptr<const Source>> sources;
    for (const fs::path& path : paths) {
        for (const fs::path& file : drawingFiles(path)) {
            // Two spellings of one folder become the same key, and a relative path gains the
            // parents that readShared climbs through.
            const fs::path folder = fs::absolute(file).lexically_normal().parent_path();
            const auto [entry, isNew] = sharedByFolder.try_emplace(folder);
            if (isNew)
                entry->second = readShared(folder);
            sources.push_back(std::make_shared<Source>(file, entry->second));
        }
    }
    return sources;
}

} // namespace kelp::baker
