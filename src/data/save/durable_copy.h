#pragma once

#include <filesystem>

namespace kelp {

// Copies of files that last: what the save keeps beside itself must hold all that it was copied from, through a full
// disk or a power cut.

// Which side of a copy failed.
enum class CopyFault { None, Reading, Writing };

// Copies what `from` holds, from where it stands to its end, to `to`. Copies in libraries report a copy that a full
// disk cuts short as an input/output error; here errno tells the cause of a fault.
CopyFault copyBytes(int from, int to);

// Syncs the folder, so that a file made, renamed or removed in it lasts through a power cut. A file system that cannot
// sync a folder counts as done. On failure errno tells why.
bool syncFolder(const std::filesystem::path& folder);

} // namespace kelp
