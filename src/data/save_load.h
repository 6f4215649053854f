#pragma once

#include "data/save_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelp {

class MySQL;

// One change that a start's load made to what the save held: a value, or an element of a list.
struct SaveChange {
    enum class Cause {
        Unreadable, // its row or element could not be read, or only the index of a damaged file still names its row
        OutOfRange, // it held what play never gives it
        Retyped,    // it stands as it was, read under the type code that the game writes for it in place of another
        Fitted,     // an element of a list of a length that the game never writes it at, padded or cut
        Settled,    // put right where what the load reset would contradict the rest of the save
        BackFilled, // a key that a save from before it lacks, or holds 0 under
        Migrated,   // an element added to a list of an earlier layout
    };

    std::string key;
    std::optional<std::size_t> element; // nothing for the whole value
    std::optional<std::string> held;    // as the file held it; nothing where it could not be read or was absent
    std::optional<std::string> now;     // as the save holds it now; nothing where it is gone
    Cause cause = Cause::Unreadable;

    // Whether damage to the file made it, rather than the save's age.
    bool isRepair() const { return cause != Cause::BackFilled && cause != Cause::Migrated; }
    bool operator==(const SaveChange&) const = default;
};

// The record that a start plays, and every change that its load made to what the save held.
struct LoadedSave {
    MyData record;
    MyData::StoredLists stored; // how long each list was in the save, and which elements the load did not keep
    std::vector<SaveChange> changes;
    bool isNewSave = false; // the table held no game, and `record` is a new one

    bool isRepaired() const;
    // Whether a list of an earlier layout under `key` was lengthened.
    bool isMigrated(std::string_view key) const;
};

// Reads the game from `table`, as its file's check and its load found it: a new game where it holds none.
//
// Damage that would cost the player progress is a FatalError that names the key. A value that cannot be read, or that
// lies outside what play gives it, counts as 0 or as a new game has it, and is among the changes.
LoadedSave loadSave(const MySQL& table, std::int64_t now);

// Writes to the log what each change of a repaired save did to it; `copy` is where the file as it was is kept.
void logRepairs(const LoadedSave& loaded, const std::filesystem::path& save, const std::filesystem::path& copy);

// The values that a launch found unreadable or outside what play gives them, and where the file as it was is kept. Most
// scalars count as 0, and those that a save may lack take what the load fills in; the rest, and the elements of lists,
// are as in a new game. A file that was damaged but whose rows all read has been written anew.
struct SaveResets {
    std::set<std::string> keys;
    std::filesystem::path copy;
    bool isWrittenAnew = false;
    std::set<std::string> recovered; // values that stand, read under the type code that the game writes for them

    // What a start that kept `copy` tells of `changes`.
    static SaveResets of(const std::vector<SaveChange>& changes, std::filesystem::path copy, bool isWrittenAnew);

    // Nothing to tell the player.
    bool isEmpty() const { return keys.empty() && recovered.empty() && !isWrittenAnew; }
};

} // namespace kelp
