#pragma once

#include "management/animal_pictures.h"
#include "management/levelling.h"
#include "ui/widgets.h"

// Pieces that the layouts of the management screens share.
namespace kelp::ui {

// Sets the cell's links to the button, which shows the gain above the price, and to the sign of the top level. It wants
// 140 x 68 or more.
void addLevelUpButton(LevellingCell& cell, Node& parent, Vec2 at, Vec2 size, const HoldRhythm& rhythm);
// A burst about 130 across.
AnimationPlayer& levelUpEffect(Node& parent, Vec2 at);
// The ribbon that says that nothing is left to buy.
Node& maxRibbon(Node& parent, std::string name, Vec2 at);

// An icon and, to its right, a text for an amount; `at` is the left end. Answers with the text.
Text& amountLine(Node& parent, std::string name, std::string_view icon, Vec2 at, float width, const Font& font);
// An amount of money that ends in a fixed "/s" at `at`, with a coin at the left end of `width`.
Text& incomeLine(Node& parent, std::string name, Vec2 at, float width, float fontSize);

// `at` is the place of the sign before three digits.
StockDigits stockDigits(Node& parent, Vec2 at, float pitch);
// Ten empty sockets centred on `at`, each with a star in it. Answers with the stars.
std::vector<Handle<Node>> gradeStars(Node& parent, Vec2 at, float pitch);

// The guide with a word of advice, for the foot of a tab whose list is short.
Node& fishingHint(Node& parent, std::string advice);

// The most kinds that any tank is home to. A swap never changes how many a tank holds.
int fullestTank();

} // namespace kelp::ui
