#pragma once

#include "baker/raster.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace kelp::baker {

// All that is needed to draw one sprite at any size.
struct SpritePlan {
    enum class Kind { FirstFrame, LaterFrame, Part };

    std::string name;
    std::filesystem::path file;
    Kind kind = Kind::FirstFrame;
    Markup markup;
    Box box;
    float originX = 0, originY = 0; // in the drawing's coordinates, like the box
    std::array<float, 4> slice{};   // left, top, right, bottom
    int detail = 1;
};

// Plans the sprites of every drawing whose name contains `match`, in the order of the files. Throws if a drawing is
// faulty or a name is used twice.
std::vector<SpritePlan> planSprites(const std::vector<std::filesystem::path>& paths, const std::string& match = {});

// Draws a sprite; a failure names the sprite and its file.
Surface rasterise(const SpritePlan& plan, int width, int height);

} // namespace kelp::baker
