/*
 * Sorts SQLite's error codes by what they mean for the save file.
 */
#include "data/save/sqlite_fault.h"

#include <SQLiteCpp/Exception.h>
#include <new>
#include <sqlite3.h>

namespace kelp {

SqliteFault faultOf(const SQLite::Exception& error) {
    // The low byte is the primary code: SQLITE_IOERR_READ, 266, becomes 10, which is SQLITE_IOERR.
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_NOMEM: throw std::bad_alloc();
    case SQLITE_CORRUPT: return SqliteFault::Damage;
    case SQLITE_READONLY: return SqliteFault::ReadOnly;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SqliteFault::Passing;
    case SQLITE_CANTOPEN: return SqliteFault::CannotOpen;
    default: return SqliteFault::Other;
    }
}

} // namespace kelp
