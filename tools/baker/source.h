#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelp::baker {

// One parsed SVG file. What it does not define itself comes from the shared file behind it. Once read, it is safe to
// use from several threads.
class Source {
public:
    Source(std::filesystem::path path, std::shared_ptr<const Source> shared);

    const std::filesystem::path& path() const { return file; }
    pugi::xml_node root() const { return document.document_element(); }
    // The style sheets of the shared files, then this file's own.
    const std::string& style() const { return styleSheet; }
    // Throws if neither this file nor a shared one has the id.
    pugi::xml_node element(std::string_view id) const;

private:
    void index(pugi::xml_node parent);

    std::filesystem::path file;
    std::shared_ptr<const Source> shared;
    pugi::xml_document document;
    std::string styleSheet;
    std::unordered_map<std::string_view, pugi::xml_node> ids;
};

// Reads the given files and every drawing file under the given folders, each with the shared files that apply to it.
std::vector<std::shared_ptr<const Source>> readSources(const std::vector<std::filesystem::path>& paths);

} // namespace kelp::baker
