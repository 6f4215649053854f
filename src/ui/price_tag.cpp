/*
 * Keeps a price and its button's face in step with the player's money. The money subscription and
 * setPrice() both lead to UpdateColor(), which does nothing until a price is set.
 */
#include "ui/price_tag.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/util.h"
#include "ui/amounts.h"

namespace kelp {

void setGreyed(Image& face, bool isGreyed) {
    face.material = isGreyed ? Material::Grey : Material::Normal;
    face.setColor(isGreyed ? Color::bytes(191, 191, 191) : Color::white());
}

PriceTag::PriceTag(Text& priceText) : CostText(priceText) {}

void PriceTag::onWake() {
    StatusManager::Instance().moneyRp.subscribe(this, [this](double) {
        // With a price of 100, a fall from 300 to 150 redraws nothing, but one to 99 does.
        if (isTooDear() != isGreyed)
            UpdateColor();
    });
}

void PriceTag::setPrice(double amount) {
    price = amount;
    UpdateColor();
}

bool PriceTag::isTooDear() const {
    // Money equal to the price is enough.
    return price && StatusManager::Instance().money() < *price;
}

void PriceTag::UpdateColor() {
    if (!price)
        return;
    isGreyed = isTooDear();
    CostText->setText(isGreyed ? MyUtil::getMoneyFormatL5(*price) : ui::moneyText(*price));
    setGreyed(node().get<Image>(), isGreyed);
}

} // namespace kelp
