#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace SQLite {
class Exception;
} // namespace SQLite

namespace kelp {

struct KeptCopy;

// Turns what is wrong with the save into the one FatalError sentence that tells the player what it is and what to do.
// A file that cannot be used is refused and left as it is; where nothing is wrong with the file itself, the sentence
// asks for what would let the next start succeed.
class SaveFaults {
public:
    // `save` is the save's name, `place` the file that it leads to where it is a link, and `earlierFolder` the folder
    // of the earlier edition's saves, which a new file would import again.
    SaveFaults(std::filesystem::path save, std::filesystem::path place, std::filesystem::path earlierFolder);

    // "The save ... `problem`; to start afresh, move that file somewhere else."
    [[noreturn]] void refuse(const std::string& problem) const;
    // SQLite could not open `file`, the save or the file written anew in its place.
    [[noreturn]] void cannotOpen(const SQLite::Exception& error, const std::filesystem::path& file) const;
    // SQLite failed while the save was checked, loaded or tried: the file, its folder or the disk is at fault.
    [[noreturn]] void cannotUse(const SQLite::Exception& error) const;
    // Asks the player to move the data folder, or the file that the save links to, to a folder of a shorter name.
    [[noreturn]] void nameTooLong(std::string_view problem) const;
    [[noreturn]] void cannotWriteAnew(const std::string& cause) const;
    // A journal or log `left` beside the save would be taken for the new file's own.
    [[noreturn]] void cannotWriteAnewBeside(const std::string& left) const;
    // `isWrittenAnew` tells whether the copy was to be kept before the file is written anew, or before its values that
    // cannot be read are reset.
    [[noreturn]] void cannotKeepCopy(const KeptCopy& copy, bool isWrittenAnew) const;

private:
    [[noreturn]] void cannotReach(const SQLite::Exception& error) const;
    [[noreturn]] void cannotWrite(const SQLite::Exception& error) const;

    std::filesystem::path save;
    std::filesystem::path place;
    std::filesystem::path earlierFolder;
};

} // namespace kelp
