#pragma once

#include "data/save/durable_copy.h"

#include <filesystem>

namespace kelp {

// The copy of a damaged save, kept beside it before anything of it is reset or written anew.
struct KeptCopy {
    std::filesystem::path path; // empty where it could not be kept
    CopyFault fault = CopyFault::None;
    int cause = 0;                // errno, where it could not be kept
    std::filesystem::path folder; // where it was to be kept
};

// Copies `save` to a new name beside it (`save.db.damaged`, then `-2`, `-3` ...), never over an earlier copy. Where a
// copy already holds the file byte for byte, as one that a start which ended before its first save kept, it gives
// that one and keeps no other.
KeptCopy keepCopy(const std::filesystem::path& save);

} // namespace kelp
