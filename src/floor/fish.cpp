/*
 * Runs one animal as a flip-book with a small state machine on top. Each step advances the
 * pictures and, in MOVE, starts a new swim once `moveComp` tells that the last has ended. Kind,
 * tank type and area come from the owner and together decide the frames, the layer and the
 * margins. Entrances and exits leave MOVE so that wandering cannot interfere, and `ChangeEnded`
 * reports the exits to the owner.
 */
#include "floor/fish.h"

#include "data/pro.h"
#include "engine/common.h"
#include "ui/layers.h"

#include <algorithm>

namespace kelp {

namespace {

// The size types that do not simply swim.
constexpr int rooted = 5;
constexpr int bottomWalker = 6;
constexpr int hovering = 7;
constexpr int crawler = 8;
constexpr int drowsy = 9;
constexpr int bottomSwimmer = 10;

// This animal keeps its first frame while it makes its entrance.
constexpr int stiffNewcomer = 25;

// The main tank's sand lies this far below the water in which the others swim.
constexpr float mainTankBedDepth = 108.1f;
// Animals behind a small tank's decorations keep off the floor, so that they look farther away.
constexpr float backRowRise = 12.5f;
constexpr float wanderSpeed = 10.0f;
constexpr float offStageX = 500.0f;

Vec2 randomPointIn(const Rect& area) {
    return {randomFloat(area.left(), area.right()), randomFloat(area.bottom(), area.top())};
}

} // namespace

Fish& Fish::build(Node& parent) {
    const Template animal = [](Node& root) {
        Node& body = root.addChild("MySprite");
        body.add<Image>();
        root.setSorting(coinFlip() ? layer::TankFish1 : layer::TankFish2, 1);
        Fish& fish = root.add<Fish>();
        fish.MySprite = body;
        // Linked here too, since an animal may be given its kind inside a hidden tank, before it wakes.
        fish.MainSpriteRenderer = body.get<Image>();
    };
    return parent.instantiate("Fish", animal).get<Fish>();
}

void Fish::onWake() {
    MainSpriteRenderer = MySprite->get<Image>();
}

void Fish::onStep() {
    stepFrames();
    // A request to leave also waits here for the present swim to end, and then goes before any new
    // one.
    if (state != FISH_STATE::MOVE || !moveComp)
        return;
    if (provFlg)
        SetChangeProvMove();
    else if (!isStill())
        setNextMove();
}

bool Fish::livesOnBottom() const {
    return sizeType == rooted || sizeType == bottomWalker || sizeType == crawler || sizeType == bottomSwimmer;
}

bool Fish::isStill() const {
    return sizeType == rooted || sizeType == hovering;
}

// ---- What it is

void Fish::SetParentTankType(int type) {
    parentTankType = type;
    chooseLayer();
}

void Fish::SetType(int type, bool isSetPos) {
    fishType = type;
    sizeType = Pro::Instance().GetFishSizeType(type);
    changeFormTime = sizeType == drowsy ? 10.0f : usualFrameTime;
    setFrames(Pro::Instance().GetFishSpriteNames(type));
    // The frames must be set first, because the margins come from the size of the sprite on show.
    ResetMovableArea(isSetPos);
    chooseLayer();
}

void Fish::SetBType(int bType) {
    fishType = bType;
    // Size type 2 is none of the special ones, so these animals wander freely over the whole area.
    sizeType = 2;
    setFrames(Pro::Instance().GetBFishSpriteNames(bType));
    ResetMovableArea(true);
}

void Fish::chooseLayer() {
    // In a small tank, bottom dwellers get `TankFish2` without a coin flip, since `TankFish1` is
    // the back row that swimArea() keeps off the floor.
    if (parentTankType != MAIN_TANK)
        node().setSortingLayer(!livesOnBottom() && coinFlip() ? layer::TankFish1 : layer::TankFish2);
    else if (livesOnBottom())
        node().setSortingLayer(layer::BigTankFish3);
    else
        node().setSortingLayer(coinFlip() ? layer::BigTankFish1 : layer::BigTankFish2);
}

void Fish::SetMaskInside(bool isInside) {
    MainSpriteRenderer->isMasked = isInside;
}

void Fish::SetDark(Material mat) {
    MainSpriteRenderer->material = mat;
    MainSpriteRenderer->setColor(Color::bytes(255, 255, 255, 120));
}

// ---- Frames

void Fish::setFrames(const std::vector<std::string>& names) {
    sprites.clear();
    for (const std::string& name : names)
        sprites.push_back(Sprite::named(name));
    curFrame = 0;
    // The list of names must not be empty, or `at` throws.
    MainSpriteRenderer->setSprite(sprites.at(0));
}

void Fish::stepFrames() {
    deltaSum += frameSeconds;
    if (deltaSum > changeFormTime) {
        // The remainder is dropped, so even a very long frame turns only one picture.
        deltaSum = 0.0f;
        changeForm();
    }
}

void Fish::changeForm() {
    if ((state == FISH_STATE::OUTER_MOVE && fishType == stiffNewcomer) || sprites.size() < 2 || isStill())
        return;
    curFrame = (curFrame + 1) % static_cast<int>(sprites.size());
    MainSpriteRenderer->setSprite(sprites[static_cast<std::size_t>(curFrame)]);
}

// ---- Wandering

void Fish::setMovableArea(Rect area) {
    tankArea = area;
    ResetMovableArea(true);
}

void Fish::ResetMovableArea(bool isSetPos) {
    const Vec2 body = MainSpriteRenderer->sprite().size();
    // Shrinks the tank by half a sprite on each side, so that the centre can reach the edges
    // without the body leaving. A 60 by 40 sprite in a tank at -230, 0 of 460 by 110 gets -200, 20
    // and 400 by 70. The height stops at zero, but the width may go negative for a wide animal.
    movableArea = {tankArea.x + body.x / 2, tankArea.y + body.y / 2, tankArea.width - body.x,
                   std::max(tankArea.height - body.y, 0.0f)};
    if (parentTankType == MAIN_TANK && livesOnBottom()) {
        // The bottom drops by as much as the height grows, so the top edge stays where it was.
        movableArea.y -= mainTankBedDepth;
        movableArea.height += mainTankBedDepth;
    }
    if (!isSetPos)
        return;
    node().setPosition(randomPointIn(movableArea));
    if (livesOnBottom())
        node().setY(movableArea.bottom());
}

Rect Fish::swimArea() const {
    Rect area = movableArea;
    if (node().sorting().layer == layer::TankFish1) {
        area.y += backRowRise;
        area.height -= backRowRise;
    }
    return area;
}

void Fish::setNextMove() {
    // With no area there is nowhere to swim; the next step tries again.
    if (movableArea.size() == Vec2{})
        return;

    const Rect area = swimArea();
    const Vec2 here = node().position();
    Vec2 target = randomPointIn(area);
    // A crawler shuffles at most half a unit sideways and may sink up to 30 below the area's
    // bottom.
    if (sizeType == crawler) {
        // Not std::clamp: the edges cross when the animal is wider than its tank.
        target.x = std::max(area.left(), std::min(here.x + randomFloat(-0.5f, 0.5f), area.right()));
        target.y = area.bottom() + randomFloat(-30.0f, 0.0f);
    } else if (sizeType == bottomWalker) {
        target.y = area.bottom();
    }

    // The longer axis counts, not the diagonal. A swim of 30 across and 40 up counts as 40 and
    // takes 3.6 to 4.4 s at the usual speed; a crawler takes five times as long.
    const float distance = std::max(std::abs(target.x - here.x), std::abs(target.y - here.y));
    const float duration = distance * randomFloat(0.9f, 1.1f) / wanderSpeed * (sizeType == crawler ? 5.0f : 1.0f);
    // Unflipped pictures face left, here and in the scripted swims.
    MainSpriteRenderer->flipX = target.x > here.x;
    moveComp = false;
    Sequence(node()).append(moveTo(node(), target, duration).ease(Ease::OutQuint)).onComplete([this] {
        moveComp = true;
    });
}

void Fish::stopMoving() {
    killTweens(node());
    // Set by hand rather than left to the killed tween's callback. If it stayed false, onStep()
    // would never start another swim.
    moveComp = true;
}

void Fish::SetFishState(FISH_STATE stateIn) {
    state = stateIn;
    const bool halts = state == FISH_STATE::STOP || state == FISH_STATE::CHANGE_TYPE;
    if (halts)
        stopMoving();
    changeFormTime = halts ? 1.0f : usualFrameTime;
}

// ---- Entrances and exits

Sequence& Fish::startSpeciesSwim(Vec2 target) {
    // The state change also kills the present swim, which would otherwise pull the animal towards
    // another target.
    SetFishState(FISH_STATE::CHANGE_TYPE);
    sequence2.kill();
    sequence2 = Sequence(*this).append(moveTo(node(), target, randomFloat(7.0f, 9.0f)).linear());
    return sequence2;
}

void Fish::SetChangeTypeAnime() {
    // It leaves by the side it is already on: from -120 it swims to -500. Exactly 0 counts as the
    // right.
    const bool isOnLeft = node().x() < 0.0f;
    MainSpriteRenderer->flipX = !isOnLeft;
    const float y = node().y() + (livesOnBottom() ? 0.0f : randomFloat(-5.0f, 5.0f));
    startSpeciesSwim({isOnLeft ? -offStageX : offStageX, y}).onComplete([this] {
        node().hide();
        SetFishState(FISH_STATE::CHANGE_TYPE_WAIT);
        // Raised last, so that a listener finds the animal hidden and waiting, and may change its
        // species at once.
        ChangeEnded.raise(miniIndex);
    });
}

// Comes in from the side on which the animal now stands, normally the one it left by. The node was
// hidden after the swim off, and showing it again is left to the caller.
void Fish::SetChangeTypeAnime2() {
    const Rect area = swimArea();
    const bool isOnLeft = node().x() < 0.0f;
    const bool staysDown = sizeType == rooted || sizeType == bottomWalker;
    MainSpriteRenderer->flipX = isOnLeft;
    node().setPosition({isOnLeft ? -offStageX : offStageX,
                        staysDown || sizeType == crawler ? area.bottom() : randomFloat(area.bottom(), area.top())});

    const Vec2 target{static_cast<float>(randomInt(-100, 99)),
                      staysDown ? area.bottom() : static_cast<float>(randomInt(300, 399))};
    startSpeciesSwim(target).onComplete([this] { SetFishState(FISH_STATE::MOVE); });
}

void Fish::SetNewGetAnimation() {
    state = FISH_STATE::OUTER_MOVE;
    // Besides ending the present swim, this leaves `moveComp` true, so the animal wanders as soon
    // as its owner sets MOVE.
    stopMoving();
    MainSpriteRenderer->flipX = false;
    node().setPosition({0.0f, movableArea.top()});

    const auto face = [this](bool right) { return [this, right] { MainSpriteRenderer->flipX = right; }; };
    sequence.kill();
    // The legs add up to 2.6 s: a pause of 0.5, the drop of 0.8, then 0.3, 0.5 and 0.5 across. The
    // fade runs alongside the start of the drop.
    sequence = Sequence(*this)
                   .wait(0.5f)
                   .append(moveY(node(), movableArea.center().y, 0.8f))
                   .append(moveX(node(), movableArea.left(), 0.3f))
                   .append(moveX(node(), movableArea.right(), 0.5f).onStart(face(true)))
                   .append(moveX(node(), movableArea.left(), 0.5f).onStart(face(false)))
                   .at(0.5f, fade(MainSpriteRenderer, 1.0f, 0.3f).from(0.0f));
}

void Fish::HideUntilEntrance() {
    MainSpriteRenderer->setAlpha(0.0f);
}

// A plain animal has no exit swim, so it reports at once. Clearing `provFlg` keeps the request
// from being served twice.
void Fish::SetChangeProvMove() {
    provFlg = false;
    state = FISH_STATE::CHANGE_PROV;
    CompChangeProv();
}

void Fish::CompChangeProv() {
    state = FISH_STATE::STOP;
    ChangeEnded.raise(miniIndex);
}

} // namespace kelp
