#pragma once

#include "ui/hold_button.h"

namespace kelp {

class AnimationPlayer;
class PriceTag;
class Text;

// Buys at once, and never on the release: the HUD's strip and the tank pop.
inline constexpr HoldRhythm eagerHold{{0.0f, 0.5f, 0.5f, 0.5f, 0.1f}};
// In a list a press may become a drag, so the first step waits and a tap buys on its release.
inline constexpr HoldRhythm animalListHold{{0.25f, 0.5f, 0.5f, 0.5f, 0.1f}, HoldRhythm::ClosingStep::OnRelease};
inline constexpr HoldRhythm tankListHold{animalListHold.pushIntervals, HoldRhythm::ClosingStep::OnReleaseOrLeaving};

// None at the top level.
std::optional<double> nextLevelPrice(int animal);
// Pays for the animal's next level at its price of this moment. False if money is short or there is no next level.
bool buyLevel(int animal);
// Sounds a bought level and restarts its effect, if there is one.
void celebrateLevel(const Handle<AnimationPlayer>& effect);

// An animal's level and income, and the button that buys its next level. It keeps them current while it is visible.
// addLevelUpButton() in layout/management_widgets.h builds the button.
class LevellingCell : public Component {
public:
    Handle<Text> LevelText;
    Handle<Text> MoneyText;
    Handle<Node> LevelUpButton;
    Handle<PriceTag> priceTag;
    // The income that the next level adds.
    Handle<Text> PlusText;
    // Takes the button's place at the top level.
    Handle<Node> MaxItem;
    // The level-up effect; a cell may do without.
    Handle<AnimationPlayer> ssRoot;

    std::string_view levelPrefix;
    std::string_view gainSuffix = "/s";
    // The tank pop's cell writes its figures to the debug log.
    bool logsTexts = false;

    // -1 until it is filled.
    int animal() const { return fishType; }
    void UpdateStatusTexts();
    // One step of the held button.
    bool purchase();

protected:
    void setAnimal(int type);

    void onEnable() override;
    void onDisable() override;

private:
    int fishType = -1;
};

} // namespace kelp
