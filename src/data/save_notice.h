#pragma once

#include "data/save_load.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelp {

// What the player is told of a save that a start repaired: a headline, a line for each thing that they know with what
// it now holds, and where the file as it was is kept. It is kept beside the save until the player has closed it, so
// that a start killed before then tells it again.
struct RepairNotice {
    std::string headline;
    std::vector<std::string> lines; // "Money: 0", "Blue Tang: 1 in stock", ... "and 3 more"
    std::filesystem::path copy;

    // Things named by what they now hold; past them, "and N more".
    static constexpr std::size_t NAMED_MAX = 5;

    // What a start that kept the file as it was as `copy` tells of the changes of `loaded`. Values that the player
    // never sees are at most "and some of the game's own records".
    static RepairNotice of(const LoadedSave& loaded, bool isWrittenAnew, std::filesystem::path copy);

    // The file beside the save `save` that keeps the notice: its name does not begin with that of the copies.
    static std::filesystem::path fileOf(const std::filesystem::path& save);
    // Nothing if there is none, or it cannot be read.
    static std::optional<RepairNotice> read(const std::filesystem::path& file);
    // Writes it whole under its name, or leaves what stood there; false if it could not, and errno tells why.
    bool write(const std::filesystem::path& file) const;
    // Once the player has closed it.
    static void drop(const std::filesystem::path& file);
    // Takes in what `earlier`, which the player has not yet closed, told: nothing of it is lost, and the copy that it
    // names holds the file as it was before either start.
    void takeIn(const RepairNotice& earlier);

    bool operator==(const RepairNotice&) const = default;
};

} // namespace kelp
