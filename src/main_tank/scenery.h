#pragma once

#include "data/themes.h"
#include "engine/render/image.h"

#include <array>

namespace kelp {

// The player unlocks and chooses the themes up to this one.
inline constexpr THEME_TYPE lastPlayerTheme = THEME_TYPE::SP10;

// The player's choice, or the default theme if the save names one that cannot be chosen.
THEME_TYPE savedBigTankTheme();
// A small picture of a theme that can be chosen, 224 x 245.
Sprite bigTankThemeSample(THEME_TYPE theme);
// Any other value is drawn as the default theme.
bool hasOwnScenery(THEME_TYPE theme);

// The layers that a theme is put together from, back to front.
enum class SceneryPiece { Base, Base2, item1, item2_3, item2_4, item3, item3_2, item4 };

// One picture for each layer. The main tank has a set, and so has the preview of the theme selector.
class Scenery {
public:
    enum class View { Tank, Preview };

    void addPieces(Node& parent);
    // Shows and places the pieces that the theme uses. Where `Base` stands is up to the owner.
    void show(THEME_TYPE theme, View view) const;
    void clear() const;

    Image& operator[](SceneryPiece piece) const { return *pieces.at(static_cast<std::size_t>(piece)); }

private:
    std::array<Handle<Image>, static_cast<std::size_t>(SceneryPiece::item4) + 1> pieces;
};

} // namespace kelp
