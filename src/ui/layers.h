#pragma once

#include "engine/scene/node.h"

// The game's sorting layers, from back to front. A node without one is on SortingLayer::Default.
namespace kelp::layer {

inline constexpr SortingLayer Background{-20};
// The fishing scene's "BG".
inline constexpr SortingLayer BG{-10};

inline constexpr SortingLayer BigTankBack{10};
inline constexpr SortingLayer BigTankFish1{12};
inline constexpr SortingLayer BigTankFish2{14};
inline constexpr SortingLayer BigTankFish3{16};
inline constexpr SortingLayer BigTankFish4{18};
inline constexpr SortingLayer BigTankFront{20};

inline constexpr SortingLayer TankBack{30};
inline constexpr SortingLayer TankFish1{32};
inline constexpr SortingLayer TankItems{34};
inline constexpr SortingLayer TankFish2{36};
inline constexpr SortingLayer TankItems2{38};
inline constexpr SortingLayer TankFront{40};

// Visitors, and whatever stands among them on the floor.
inline constexpr SortingLayer CharacterLayer1{50};
inline constexpr SortingLayer Coins{55};
inline constexpr SortingLayer TankUI{60};

// The three canvases of every scene.
inline constexpr SortingLayer UI{100};
inline constexpr SortingLayer Pop{110};
inline constexpr SortingLayer Ad{120};

// Above every scene.
inline constexpr SortingLayer Banner{130};
inline constexpr SortingLayer Notice{140};
inline constexpr SortingLayer Loading{150};
inline constexpr SortingLayer Video{160};

} // namespace kelp::layer
