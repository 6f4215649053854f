#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

#include <array>

namespace kelp {

class Image;

// The still picture of a small-tank animal, and of a main-tank animal.
Sprite animalSprite(int animal);
Sprite mainTankAnimalSprite(int animal);
// The same, but for three animals that have a pose for the camera.
Sprite mainTankAnimalPortrait(int animal);

// Fits a small-tank animal into `box`. Those wider than `narrowWidth` have their left edge at `left`, and narrower ones
// share the middle of that width.
void alignAnimalLeft(Image& image, int animal, Vec2 box, float left, float narrowWidth);

// The small medal of an animal's rank, 60 x 50, and the large one of a rank, 120 x 100.
Sprite rankMarkOf(int animal);
Sprite rankMedal(int rank);

// A stock as "×" and up to three digit pictures, right-aligned.
struct StockDigits {
    Handle<Node> CountX;
    std::array<Handle<Image>, 3> Counts;
    // Where the sign stands before three digits, and how far it moves for each that is missing.
    float signX = 0.0f;
    float pitch = 0.0f;

    void show(int stock) const;
};

// Shows the first `grade` of them.
void showStars(const std::vector<Handle<Node>>& stars, int grade);

} // namespace kelp
