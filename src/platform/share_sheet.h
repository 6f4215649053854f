#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelp {

// A desktop has no share sheet, so the text goes to the clipboard, with line feeds for its line breaks, and the
// picture stays in its file. A service: `shareSheet()`.
class ShareSheet {
public:
    struct Item {
        std::string text;
        std::string link;
        std::filesystem::path image;
    };

    // False if there is no clipboard to put the text on.
    bool share(Item item);
    // What was handed over last.
    const std::optional<Item>& last() const { return lastItem; }

private:
    std::optional<Item> lastItem;
};

ShareSheet& shareSheet();

} // namespace kelp
