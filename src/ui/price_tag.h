#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Image;
class Text;

// Makes a button's face grey and dim, or gives it its colours back.
void setGreyed(Image& face, bool isGreyed);

// Shows a price in money on a button, and greys both for as long as the player cannot pay it. It sits on the node that
// carries the button's Image.
class PriceTag : public Component {
public:
    explicit PriceTag(Text& priceText);

    void setPrice(double amount);

protected:
    void onWake() override;

private:
    bool isTooDear() const;
    void UpdateColor();

    Handle<Text> CostText;
    std::optional<double> price;
    bool isGreyed = false;
};

} // namespace kelp
