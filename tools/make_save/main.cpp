// kelpwick-make-save: starts the data folder off with a save from later in the game.

#include "data/save/save_database.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/standard_streams.h"
#include "make_save/prepared_saves.h"
#include "platform/data_folder_lock.h"
#include "platform/folders.h"

#include <fmt/core.h>
#include <map>

using namespace kelp;

int main(int argc, char** argv) {
    prepareStandardStreams();
    const std::map<std::string_view, SaveKind> kinds = {
        {"past-opening", SaveKind::PastOpening}, {"middle", SaveKind::Middle}, {"complete", SaveKind::Complete}};
    const bool hasTime = argc == 4 && argv[2] == std::string_view("--now");
    const auto now = hasTime ? parseLocalTime(argv[3]) : localNow();
    if ((argc != 2 && !hasTime) || !kinds.contains(argv[1]) || !now) {
        writeLine("usage: kelpwick-make-save past-opening|middle|complete [--now 2030-01-01T12:00:00]");
        return 2;
    }

    try {
        const DataFolderLock lock;
        const auto file = dataFolder() / SAVE_FILE_NAME;
        if (std::filesystem::exists(file))
            throw FatalError(file.string() + " exists already; move it away, or point XDG_DATA_HOME somewhere else.");
        storeSave(preparedSave(kinds.at(argv[1]), *now));
        fmt::print("{}\n", file.string());
    } catch (const std::exception& error) {
        writeLine(error.what());
        return 1;
    }
    return hasStdoutTakenEverything() ? 0 : 1;
}
