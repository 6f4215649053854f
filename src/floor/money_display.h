#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Text;

// The player's money as it is shown: in whole thousands while the income is that of the first animal alone.
double displayedMoney();

// Keeps a text on any panel showing the player's money.
class MoneyDisplay : public Component {
public:
    Handle<Text> MoneyText;

protected:
    void onEnable() override { refresh(); }
    void onStep() override;

private:
    void refresh();

    float deltaTime = 0.0f;
};

} // namespace kelp
