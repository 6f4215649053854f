// kelpwick-make-save: starts the data folder off with a save from later in the game.

#include "data/save/save_database.h"
#include "engine/core/command_line.h"
#include "engine/core/error.h"
#include "make_save/prepared_saves.h"
#include "platform/data_folder_lock.h"
#include "platform/folders.h"

#include <fmt/core.h>
#include <map>

using namespace kelp;

namespace {

constexpr const char* usage = R"(usage: kelpwick-make-save past-opening|middle|complete [--now 2030-01-01T12:00:00]
Writes a save from later in the game into the data folder, which must have none, and prints its name.)";

int makeSave(const std::vector<std::string>& words) {
    const std::map<std::string_view, SaveKind> kinds = {
        {"past-opening", SaveKind::PastOpening}, {"middle", SaveKind::Middle}, {"complete", SaveKind::Complete}};
    // Becomes empty if --now has no time or an unreadable one, which the check after the loop
    // turns into a usage error.
    std::optional<LocalTime> now = localNow();
    std::vector<std::string> kind;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The increment steps over the time, so that it is not taken for a kind.
        if (words[i] == "--now")
            now = i + 1 < words.size() ? parseLocalTime(words[++i].c_str()) : std::nullopt;
        else if (words[i].starts_with('-'))
            throw unknownOption(words[i]);
        else
            kind.push_back(words[i]);
    }
    if (kind.size() != 1 || !kinds.contains(kind.front()) || !now)
        throw UsageError();

    // Held until the function returns, so one lock spans both the look for an old save and the
    // writing of the new one.
    const DataFolderLock lock;
    const auto file = dataFolder() / SAVE_FILE_NAME;
    // storeSave() writes over what it finds, so this test is what keeps an existing save.
    if (std::filesystem::exists(file))
        throw FatalError(file.string() + " exists already; move it away, or point XDG_DATA_HOME somewhere else.");
    storeSave(preparedSave(kinds.at(kind.front()), *now));
    // Reached only if the save was written, since storeSave() throws otherwise.
    fmt::print("{}\n", file.string());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, usage, makeSave);
}
