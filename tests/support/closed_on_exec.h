#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelp {

// Runs `doing` in a child process, and names each descriptor, other than the standard streams, that it closes or
// passes to fcntl while the descriptor is not to be closed on exec: a program started then, from another thread or by
// a library, would be given it, however briefly it was open. Watching fcntl too finds a descriptor that was made
// without the flag and given it only afterwards, as fdopendir gives it to the one that it is passed. Each such call
// waits until its descriptor has been looked at. A connection is named "a connection to ADDRESS:PORT". Throws if
// `doing` throws, or if the child cannot watch its calls.
std::vector<std::string> keptOnExec(const std::function<void()>& doing);

} // namespace kelp
