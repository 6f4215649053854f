#include "frame/debug_build.h"

namespace kelp {

const bool isDebugBuild = KELPWICK_DEBUG;

} // namespace kelp
