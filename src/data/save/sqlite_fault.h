#pragma once

namespace SQLite {
class Exception;
} // namespace SQLite

namespace kelp {

// What a failure of SQLite says of the save.
enum class SqliteFault {
    Damage,     // the file is damaged
    ReadOnly,   // the file or its folder may not be written
    Passing,    // a full disk, a failed read or write, another program's lock: the next start may well succeed
    CannotOpen, // the file cannot be opened, as a name too long for SQLite's file layer cannot
    Other,
};

// Running out of memory says nothing against the file: this throws std::bad_alloc for it, which the game ends with its
// own sentence.
SqliteFault faultOf(const SQLite::Exception& error);

} // namespace kelp
