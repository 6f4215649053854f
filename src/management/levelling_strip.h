#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"

namespace kelp {

class AnimationPlayer;
class HoldButton;
class Image;
class PriceTag;
class Text;

// The HUD's strip that always offers the cheapest level of any animal. A long hold buys several levels a step.
class UpGradeUI : public Component {
public:
    // 296 x 96, centred on `parent`.
    static UpGradeUI& build(Node& parent);

    Handle<Text> CharaNameText;
    Handle<Image> CharaImage;
    Handle<Text> LevelText;
    Handle<HoldButton> LevelUpButton;
    Handle<PriceTag> priceTag;
    // The level-up effect.
    Handle<AnimationPlayer> ssRoot;

    // Whenever it finds no animal to level.
    Event<> AllComp;

    void SetLowestCostChara();
    // Buys one level of the animal on offer, if the money is there.
    bool LevelUpProc();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool holdStep();
    int bulkExtras() const;

    // -1 when there is none.
    int targetIdx = -1;
    double curCost = 0;
};

} // namespace kelp
