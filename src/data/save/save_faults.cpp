/*
 * Builds the sentences that stop the game when the save cannot be opened, used, written anew or
 * copied, and throws each one as a FatalError. SQLite's failures come in through cannotOpen() and
 * cannotUse(), which ask faultOf() what kind they are and pass them to the method with the fitting
 * advice. Only refuse() offers the player a fresh start; the others ask for a change after which
 * the same save can be tried again. No method here returns to its caller or changes a file.
 */
#include "data/save/save_faults.h"

#include "data/save/kept_copy.h"
#include "data/save/save_database.h"
#include "data/save/sql_text.h"
#include "data/save/sqlite_fault.h"
#include "engine/core/error.h"

#include <SQLiteCpp/Exception.h>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <utility>

namespace kelp {

// Inside the parentheses each name means the parameter, which is moved from by the time the body
// runs. Code added to the body must reach the members through this->.
SaveFaults::SaveFaults(std::filesystem::path save, std::filesystem::path place, std::filesystem::path earlierFolder)
    : save(std::move(save)), place(std::move(place)), earlierFolder(std::move(earlierFolder)) {}

void SaveFaults::refuse(const std::string& problem) const {
    // A new file would import the earlier edition again, and the damage may have come from there.
    std::error_code ignored;
    // With an error code given, exists() does not throw an exception of its own in place of the
    // FatalError. A folder that cannot be examined counts as absent and goes unnamed.
    const std::string also = std::filesystem::exists(earlierFolder, ignored)
                                 ? fmt::format(" and the folder {}", earlierFolder.string())
                                 : "";
    throw FatalError(
        fmt::format("The save {} {}; to start afresh, move that file{} somewhere else.", save.string(), problem, also));
}

void SaveFaults::cannotOpen(const SQLite::Exception& error, const std::filesystem::path& file) const {
    // The fault alone does not tell why the file failed to open, so the name is measured too. It
    // is the name of `file`, not of the save, because the two can differ in length. nameTooLong()
    // throws, so the refusal below is left for the other causes.
    if (faultOf(error) == SqliteFault::CannotOpen && SaveDatabase::isNameTooLong(file))
        nameTooLong("cannot be opened");
    refuse(fmt::format("cannot be opened ({})", shownInMessage(error.what())));
}

void SaveFaults::cannotUse(const SQLite::Exception& error) const {
    // The cases need no break, because each ends in a call that throws. If cannotWrite() ever
    // returned, a read-only fault would run on into the sentence for a passing one.
    switch (faultOf(error)) {
    case SqliteFault::ReadOnly: cannotWrite(error);
    case SqliteFault::Passing: cannotReach(error);
    default: refuse(fmt::format("cannot be used ({})", shownInMessage(error.what())));
    }
}

void SaveFaults::cannotReach(const SQLite::Exception& error) const {
    throw FatalError(fmt::format("The save {} cannot be reached ({}); see that the disk has room, that the file can be "
                                 "written and that no other program has it open.",
                                 save.string(), error.what()));
}

void SaveFaults::cannotWrite(const SQLite::Exception& error) const {
    throw FatalError(fmt::format("The save {} cannot be written ({}); make sure that the file and its folder belong "
                                 "to you and may be written, then start the game again.",
                                 save.string(), error.what()));
}

void SaveFaults::nameTooLong(std::string_view problem) const {
    // symlink_status() looks at the link itself, where status() would follow it and never report
    // one. If the look fails, the save is treated as a plain file and the advice is about its
    // folder.
    std::error_code ignored;
    // SQLite opens the file that a link leads to, by that file's own name.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(save, ignored)))
        throw FatalError(
            fmt::format("The save {} {}, because it is a link to {}, and the name of that file's folder is "
                        "too long (SQLite opens no file whose full name is longer than {} bytes); move "
                        "that file into a folder with a shorter name, let the link lead to it there, and "
                        "start the game again.",
                        save.string(), problem, place.string(), SaveDatabase::longestName()));
    // Nothing is wrong with the file, and moving it alone would not help.
    const std::filesystem::path earlierParent = earlierFolder.parent_path();
    // The parent is named here, where refuse() names the earlier folder itself. A parent that is
    // empty or cannot be examined is left out of the sentence.
    const std::string also = std::filesystem::exists(earlierParent, ignored)
                                 ? fmt::format(" and the folder {}", earlierParent.string())
                                 : "";
    throw FatalError(fmt::format("The save {} {}, because the name of its folder is too long (SQLite opens no file "
                                 "whose full name is longer than {} bytes); set XDG_DATA_HOME to a folder with a "
                                 "shorter name, move the folder {}{} into it, and start the game again.",
                                 save.string(), problem, SaveDatabase::longestName(), save.parent_path().string(),
                                 also));
}

void SaveFaults::cannotWriteAnew(const std::string& cause) const {
    // Nothing is wrong with what the file holds that the player could mend by moving it away.
    throw FatalError(fmt::format("The save {} is damaged and cannot be written anew ({}); see that the disk has room "
                                 "and that the folder can be written, then start the game again.",
                                 save.string(), cause));
}

void SaveFaults::cannotWriteAnewBeside(const std::string& left) const {
    throw FatalError(
        fmt::format("The save {} is damaged and cannot be written anew while {} stands beside it; see that "
                    "no other program has the save open, then start the game again.",
                    save.string(), left));
}

void SaveFaults::cannotKeepCopy(const KeptCopy& copy, bool isWrittenAnew) const {
    // The cause is an errno value. strerror() may reuse its buffer at the next call, so its text
    // is copied into a string at once.
    const std::string reason = std::strerror(copy.cause);
    const std::string folder = copy.folder.string();
    // Both pieces must fit into every sentence below. Without a file written anew, the last one
    // runs "The save ... has values that cannot be read, and no copy of it can be kept before they
    // are reset".
    const std::string damage = isWrittenAnew ? "is damaged" : "has values that cannot be read";
    const std::string before = isWrittenAnew ? "before it is written anew" : "before they are reset";
    // This comes before the switch because the same errno means something else here: EACCES while
    // reading concerns the save, and the case below would blame the folder of the copy.
    if (copy.fault == CopyFault::Reading)
        refuse(fmt::format("{}, and it cannot be read to be copied ({})", damage, reason));
    // Nothing is wrong with the file that the player could mend by moving it away.
    switch (copy.cause) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // a file that may not grow that large
        throw FatalError(fmt::format("The save {} {}, and there is no room in {} to keep a copy of it {} ({}); free "
                                     "some room on that disk, then start the game again.",
                                     save.string(), damage, folder, before, reason));
    case EACCES:
    case EPERM:
    case EROFS:
        throw FatalError(fmt::format("The save {} {}, and no copy of it can be kept {}, because the folder {} cannot "
                                     "be written ({}); make sure that the folder belongs to you and may be written, "
                                     "then start the game again.",
                                     save.string(), damage, before, folder, reason));
    // Other causes do not tell the disk from the folder, so the advice covers both.
    default:
        throw FatalError(fmt::format("The save {} {}, and no copy of it can be kept {} ({}); see that the disk has "
                                     "room and that the folder {} can be written, then start the game again.",
                                     save.string(), damage, before, reason, folder));
    }
}

} // namespace kelp
