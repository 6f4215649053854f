/*
 * Turns animal numbers, ranks and stocks into named sprites and lays some of them out. Nothing is
 * kept between calls.
 */
#include "management/animal_pictures.h"

#include "data/pro.h"
#include "ui/widgets.h"

namespace kelp {

Sprite animalSprite(int animal) {
    return Sprite::named(Pro::Instance().GetFishSpriteNames(animal).at(0));
}

Sprite mainTankAnimalSprite(int animal) {
    return Sprite::named(Pro::Instance().GetBFishSpriteNames(animal).at(0));
}

Sprite mainTankAnimalPortrait(int animal) {
    const bool hasPose = animal == 5 || animal == 12 || animal == 18;
    // These three animals need at least three sprite names in the table, as the pose is the third.
    return Sprite::named(Pro::Instance().GetBFishSpriteNames(animal).at(hasPose ? 2 : 0));
}

void alignAnimalLeft(Image& image, int animal, Vec2 box, float left, float narrowWidth) {
    ui::fitPicture(image, animalSprite(animal), box);
    // The x is that of the picture's middle. With left 10 and narrowWidth 60, a picture 100 wide
    // is centred at 60, and one 40 wide at 40.
    image.node().setX(left + std::max(image.sprite().width() * image.node().scale().x, narrowWidth) / 2);
}

Sprite rankMarkOf(int animal) {
    return Sprite::named("管理画面_ランク_" + Pro::GetRankByType(animal));
}

Sprite rankMedal(int rank) {
    // Ranks count from 1.
    return Sprite::named(fmt::format("ポップアップ_新魚ランク_{}", Pro::RANK_STRINGS.at(rank - 1)));
}

void StockDigits::show(int stock) const {
    const std::string digits = std::to_string(std::max(stock, 0));
    // A stock of 42 leaves one place missing: the first picture is hidden, the others show 4 and
    // 2, and the sign moves by one pitch. A negative stock shows as 0.
    const int missing = static_cast<int>(Counts.size()) - static_cast<int>(digits.size());
    CountX->setX(static_cast<float>(missing) * pitch + signX);
    for (int place = 0; const Handle<Image>& count : Counts) {
        count->node().setShown(place >= missing);
        if (place >= missing)
            count->setSprite(fmt::format("CountImage_{}", digits.at(place - missing)));
        ++place;
    }
}

void showStars(const std::vector<Handle<Node>>& stars, int grade) {
    for (int index = 0; const Handle<Node>& star : stars)
        star->setShown(index++ < grade);
}

} // namespace kelp
