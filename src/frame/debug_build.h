#pragma once

namespace kelp {

// Whether the developers' panels and the debug log are on. It is not a macro or a constant expression, so that every
// build compiles the code of both kinds, and the two presets differ in one small file.
extern const bool isDebugBuild;

} // namespace kelp
