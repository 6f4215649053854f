#pragma once

// What nearly every source file of the game uses. Headers include only what they need.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
