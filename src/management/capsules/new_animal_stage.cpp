#include "management/capsules/new_animal_stage.h"

#include "data/game_constants.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"

#include <algorithm>

namespace kelp {

namespace {

// The animation file of each main-tank animal, in order. Each has a "swim" about the middle of the body or the school.
constexpr std::array<std::string_view, GameConstants::BFISH_NUM> animalAnimations{
    "iruka",     "manta",    "penguin_p", "penguin_c", "deba",      "rakko",      "azarashi",    "kujira", "ashika",
    "kajiki",    "beluga",   "hime",      "same",      "shachi",    "apenguin_p", "apenguin_c",  "jinbe",  "showbetta",
    "ryugu",     "jelly",    "osagamep",  "tiger",     "osagamec",  "yosuji",     "kamonohashi", "oguro",  "azarashic",
    "pristella", "hohojiro", "kumasasa",  "makkou",    "kakurenai", "seiuchi",    "itohiki",     "missy"};

constexpr Vec2 room{560.0f, 360.0f};
constexpr float largestScale = 2.4f;

} // namespace

void NewAnimalStage::onWake() {
    arrival->keyReached.subscribe(this, [this](const std::string& key) {
        if (key == colourKey)
            setLit(true);
    });
}

void NewAnimalStage::present(int animal) {
    node().show();
    setLit(false);
    const std::string_view file = animalAnimations.at(static_cast<std::size_t>(animal - 1));
    const std::string instance = fmt::format("{}:swim", file);
    arrival->setPartInstance("魚アニメ_anime_1", instance);
    if (animal == 5 || animal == 20)
        logDebug("AnimationChangeInstance2{}", instance);
    arrival->play();
    const Rect body = arrival->bounds();
    arrival->node().setScale(std::min({room.x / body.width, room.y / body.height, largestScale}));
    confetti->play();
    // The reef rises to frame the panel that is about to cover the lower half.
    play(moveY(seabed, -60.0f, 1.0f).from(-400.0f).delay(2.6f).ease(Ease::InOutQuad));
}

void NewAnimalStage::setLit(bool isLit) {
    sea->setTint(isLit ? Color::white() : Color::hex(0x3A62C4));
    arrival->setColor(isLit ? Color::white() : Color::black());
    splendour->setShown(isLit);
}

} // namespace kelp
