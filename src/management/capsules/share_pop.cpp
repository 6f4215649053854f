/*
 * Sets the phrase for a main-tank animal, then has the base compose its picture, with the animal
 * listed before the stamp.
 */
#include "management/capsules/share_pop.h"

#include "management/animal_pictures.h"

namespace kelp {

void GachaSharePop::SetBFish(const std::string& fishName, int index) {
    setPhrase(fishName + " spotted!");
    CreateShareImage(Sprite::named("capsule_share_background"),
                     {{mainTankAnimalSprite(index), 0, 12}, {Sprite::named("capsule_share_stamp"), 102, -87}});
}

} // namespace kelp
