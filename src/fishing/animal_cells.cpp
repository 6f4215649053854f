/*
 * Fills a list cell with an animal's picture, rank and name; an unknown animal is darkened and its
 * name masked, but its rank still shows.
 */
#include "fishing/animal_cells.h"

#include "data/pro.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

namespace kelp {

void AnimalCell::showAnimal(int fishType, bool isKnown) const {
    ui::fitPicture(*CharaImage, animalSprite(fishType), CharaImage->node().size(), 1.7f);
    CharaImage->setColor(isKnown ? Color::white() : Color::bytes(64, 64, 64));
    RankMark->setSprite(rankMarkOf(fishType));
    NameText->setText(isKnown ? Pro::Instance().GetCharaName(fishType) : "? ? ? ? ? ? ?");
}

} // namespace kelp
