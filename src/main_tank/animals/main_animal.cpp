/*
 * Makes a large animal from its type number and holds the helpers that the animal classes share.
 * build() looks the type up in a table of functions, adds the matching component to a new node and
 * has it assemble its body. Animated animals then steer through swimTo(), which replaces the
 * running move, and leavesInstead(), which is asked before a new turn.
 */
#include "main_tank/animals/main_animal.h"

#include "data/game_constants.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "main_tank/animals/dolphin.h"
#include "main_tank/animals/manta.h"
#include "main_tank/animals/performers.h"
#include "main_tank/animals/swimmers.h"

namespace kelp {

namespace {

// One function for each listed type. The pack expands in order, so a type's place in the list
// fixes its number.
template <class... Animals>
constexpr std::array<MainAnimal& (*)(Node&), sizeof...(Animals)> makers{
    [](Node& root) -> MainAnimal& { return root.add<Animals>(); }...};

// In the order of "BCharDataMaster".
constexpr auto& animals =
    makers<Iruka, Manta, Penguin_P, Penguin_C, Deba, Rakko, Azarashi, Kujira, Ashika, Kajiki, Beluga, Hime, Same,
           Shachi, APenguin_P, APenguin_C, Jinbe, ShowBetta, Ryugu, Jelly, OsagameP, Tiger, OsagameC, Yosuji,
           Kamonohashi, Oguro, AzarashiC, Pristella, Hohojiro, Kumasasa, Makkou, Kakurenai, Seiuchi, Itohiki, Missy>;
// Checks the count but not the order.
static_assert(animals.size() == GameConstants::BFISH_NUM);

} // namespace

MainAnimal& MainAnimal::build(Node& parent, int type) {
    // Type 1 is entry 0, Iruka. Type 0 wraps to a huge index and at() throws, as it does for 36,
    // before any node is made.
    const auto make = animals.at(static_cast<std::size_t>(type) - 1);
    return parent.instantiate("MainAnimal", [make](Node& root) { make(root).assemble(); }).get<MainAnimal>();
}

void MainAnimal::addFrames(std::string_view stem, std::string_view letters) {
    MySprite = node().addChild("MySprite");
    MainSpriteRenderer = MySprite->add<Image>();
    node().setSorting(layer::BigTankFish2);
    std::vector<std::string> names;
    // Goes byte by byte, so each letter must be a single byte; `stem` may be longer characters.
    for (const char letter : letters)
        names.push_back(std::string(stem) + letter);
    setFrames(names);
}

AnimationPlayer& AnimatedAnimal::addAnimation(std::string_view file, std::string_view animation, SortingLayer layer) {
    Node& body = node().addChild(std::string(animation));
    body.setSorting(layer);
    return body.add<AnimationPlayer>(fmt::format("{}:{}", file, animation));
}

Sequence& AnimatedAnimal::swimTo(Vec2 target, float duration) {
    node().setScaleX(target.x > node().x() ? -1.0f : 1.0f);
    // The old move must end first, or two would pull at the same node.
    moveSeq.kill();
    moveSeq = Sequence(*this).append(moveTo(node(), target, duration).from(node().position()));
    return moveSeq;
}

float AnimatedAnimal::randomDepth() const {
    return randomFloat(movableArea.bottom(), movableArea.top());
}

bool AnimatedAnimal::leavesInstead() {
    // Tested before `provFlg`, so that an animal already leaving is not sent off a second time.
    if (state == FISH_STATE::STOP || state == FISH_STATE::CHANGE_PROV)
        return true;
    if (!provFlg)
        return false;
    SetChangeProvMove();
    return true;
}

} // namespace kelp
