/*
 * Runs a small fishing game inside the still interstitial, ending in a random fortune that can be
 * shared. _start resets the pond and makes the fish touchable; a touch unbinds them all, draws the
 * result and plays one timed sequence, whose end binds the share button. isAnimation marks a scoop
 * under way, and isShareSet keeps the share picture from being built more than once a round.
 */
#include "ads/fortune_game.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "engine/common.h"
#include "frame/click_manager.h"

#include <array>

namespace kelp {

namespace {

constexpr int fishKinds = 5;
// A full round takes 360 / 5 = 72 seconds.
constexpr float degreesPerSecond = 5.0f;
constexpr Vec2 orbitRadii{200.0f, 100.0f};

// In the order of the pictures "Item2_0" and on.
constexpr std::array itemTexts{"Fishing rod",      "Spotted hanky", "Something blue", "Seashell",
                               "Something cold",   "Aquamarine",    "Dolphin charm",  "Fish bone",
                               "Ship in a bottle", "Beach ball",    "Sea glass",      "Swim ring"};
// In the order of the stamps, from "Stamp1".
constexpr std::array luckTexts{"Splendid luck!", "Great luck!", "Good luck", "A little luck", "Soggy luck"};

} // namespace

void InterSharePop::SetResult(const std::string& resultText, Sprite resultSp1, Sprite resultSp2, Sprite resultSp3,
                              Sprite resultSp4) {
    setPhrase(resultText);
    CreateShareImage(Sprite::named("fortune_share"), {{std::move(resultSp1), 147, 0},
                                                      {std::move(resultSp2), -158, -10},
                                                      {std::move(resultSp3), -162, -133},
                                                      {std::move(resultSp4), -160, 124}});
}

// ---- A fish

void InterFish::SetFishType(int typeIn) {
    type = typeIn;
    Hontai->setSprite(fmt::format("InterFish{}c", type));
}

void InterFish::StartAnimation() {
    isAnimation = true;
    place();
}

void InterFish::onStep() {
    if (!isAnimation)
        return;
    // The second fmod keeps the angle from 0 to below 360 even if it was negative: -10 becomes
    // 350, and 361 becomes 1.
    nDegree = std::fmod(std::fmod(nDegree + degreesPerSecond * frameSeconds, 360.0f) + 360.0f, 360.0f);
    place();
}

void InterFish::place() {
    // A point on an ellipse around the parent: 0 degrees gives (200, 0) and 90 gives (0, 100). The
    // picture turns by the same angle.
    PosObj->setPosition(Vec2{std::cos(radians(nDegree)), std::sin(radians(nDegree))} * orbitRadii);
    Hontai->node().setRotation(nDegree);
}

// ---- The pond

void InterAdMC::onFirstFrame() {
    interSharePop->StartClosed.subscribe(this, &InterAdMC::SharePopClosed);
}

void InterAdMC::_start() {
    BaseInterAdMC::_start();
    StartAnimation();
}

void InterAdMC::_stop() {
    BaseInterAdMC::_stop();
    StopAnimation();
}

void InterAdMC::StartAnimation() {
    // The last scoop may still be running, or a scene change may have killed it before it could clear the flag.
    sequence.kill();
    isAnimation = false;

    Poi1->hide();
    Poi2->hide();
    GetFish->node().hide();
    // The last result faded PlayObj out and then hid it, so both have to be undone.
    PlayObj->setAlpha(1.0f);
    PlayObj->show();
    MyClickManager& clicks = MyClickManager::Instance();
    // The last round may have bound the button, which must not react until the new result is out.
    clicks.removeEventListener(ShareButton);

    for (int i = 0; i < FISH_NUM; ++i) {
        // Fish are built in the first round and reused later. Those with an odd index are
        // mirrored.
        if (std::ssize(Fishes) == i)
            Fishes.emplace_back(InterFish::build(*FishField))->node().setScaleX(i % 2 == 1 ? -1.0f : 1.0f);
        InterFish& fish = *Fishes[i];
        // The fish caught in the last round is still hidden.
        fish.node().show();
        fish.SetBaseRotate(360.0f * randomFloat());
        fish.SetFishType(randomInt(1, fishKinds));
        // Spreads the fish 45 degrees apart, so fish 2 gets 90.
        fish.SetStartRotate(45.0f * static_cast<float>(i));
        fish.StartAnimation();
        clicks.addEventListener(fish.Hontai->node(), std::bind_front(&InterAdMC::OnFishTouch, this));
        // The key is the index in Fishes, which OnFishTouch reads back.
        clicks.setKey(fish.Hontai->node(), i);
    }
    interSharePop->hideAtOnce();
    // Lets the next share build its picture from the new result.
    isShareSet = false;
}

void InterAdMC::StopAnimation() {
    for (const auto& fish : Fishes)
        fish->StopAnimation();
    RemoveFishMouseEvents();
}

void InterAdMC::RemoveFishMouseEvents() {
    // Does not call for a manager to be there: without one, there is nothing to unbind.
    if (MyClickManager* clicks = MyClickManager::existing())
        for (const auto& fish : Fishes)
            clicks->removeEventListener(MouseEventType::CLICK, fish->Hontai->node());
}

void InterAdMC::OnFishTouch(const MouseEvent& e) {
    const int index = MyClickManager::Instance().getKey(e);
    // All fish are unbound before the scoop begins, so a second one cannot be caught during it.
    RemoveFishMouseEvents();
    StartResultAnimation(index);
}

// ---- The result

void InterAdMC::drawFortune(int fishType) {
    // The same kind has one picture for the pond and one for the catch: kind 3 swims as
    // "InterFish3c" and is lifted as "InterFish3a".
    GetFish->setSprite(fmt::format("InterFish{}a", fishType));
    GetFish2->setSprite(GetFish->sprite());

    const auto& fortunes = Pro::Instance().omikujiDatas;
    // The row picks the fortune and also its "Item1_" picture, so those pictures must keep the
    // order of omikujiDatas.
    const int row = randomBelow(fortunes.size());
    const OmikujiData& fortune = fortunes[row];
    shareText = fortune.content;
    // Only the shared text loses its line breaks; ResultText shows the content with them.
    std::erase(shareText, '\n');
    Stamp->setSprite(fmt::format("Stamp{}", fortune.type));
    // Types count from 1, hence the subtraction: type 1 shows "Stamp1" with "Splendid luck!", type
    // 5 "Stamp5" with "Soggy luck". at() throws on a type outside that range.
    LuckText->setText(luckTexts.at(static_cast<std::size_t>(fortune.type) - 1));
    ResultImg1->setSprite(fmt::format("Item1_{}", row));
    ResultText->setText(fortune.content);

    // One index serves the picture and the text, so 5 gives "Item2_5" and "Aquamarine".
    const int item = randomBelow(static_cast<int>(itemTexts.size()));
    ResultImg2->setSprite(fmt::format("Item2_{}", item));
    ItemText->setText(itemTexts[item]);
}

void InterAdMC::setStartState(Vec2 fishPlace) {
    Poi1->show();
    Poi1->setWorldPosition(fishPlace);
    // Starts 90 to the right, because the sequence's first step moves it 90 to the left, onto the
    // fish. That step reads Poi1->x() while the sequence is being built, so this method has to run
    // first.
    Poi1->setX(Poi1->x() + 90.0f);
    Poi1->setScale({0.82f, 0.83f});
    Poi2->hide();
    Poi2->setWorldPosition(fishPlace);
    Poi2->setScale({0.77f, 0.88f});
    GetFish->node().hide();
    GetFish->node().setWorldPosition(fishPlace);
    GetFish->node().setScaleY(1.0f);
    Hachi->setX(0.0f);
    GetFish2->node().setY(40.0f);
    Stamp->node().setScale(1.36f);
    for (Node* unseen : {Poi1.get(), Poi2.get(), &GetFish2->node(), &Stamp->node(), TextSet.get(), ShareButton.get()})
        unseen->setAlpha(0.0f);
}

void InterAdMC::StartResultAnimation(int fishIndex) {
    sequence.kill();
    if (std::exchange(isAnimation, true))
        return;
    const Handle<InterFish> caught = Fishes.at(fishIndex);
    // Read once, because the caught fish swims on until it is hidden, while Poi1, Poi2 and GetFish
    // need a fixed spot.
    const Vec2 fishPlace = caught->Hontai->node().worldPosition();
    drawFortune(caught->GetFishType());
    setStartState(fishPlace);

    Node& lifted = GetFish->node();
    Node& dropped = GetFish2->node();
    // Swaps the swimming fish for GetFish in one go when the step at 0.30 s starts. Holding
    // `caught` by value keeps the handle usable after this method has returned.
    const auto lift = [this, caught] {
        GetFish->node().show();
        caught->node().hide();
    };
    // Times are in seconds from the start. The fish has left by 1.55, the pond has faded by 2.55,
    // the catch drops to -36 and settles at -30 by 2.90, Hachi slides until 3.45, the stamp lands
    // by 3.90, and the texts are there at 4.20.
    sequence = Sequence(*this)
                   .at(0.00f, moveX(Poi1, Poi1->x() - 90.0f, 0.25f).linear())
                   .at(0.00f, fade(Poi1, 1.0f, 0.25f).linear())
                   .at(0.00f, scale(Poi1, Vec2{0.77f, 0.88f}, 0.25f).linear())
                   .at(0.25f, fade(Poi1, 0.0f, 0.05f).linear())
                   .at(0.25f, scale(Poi1, 1.0f, 0.05f).linear())
                   .at(0.25f, scale(Poi1, 1.09f, 0.1f).linear())
                   .at(0.25f, fade(Poi2, 0.0f, 0.1f).linear().onStart([this] { Poi2->show(); }))
                   .at(0.30f, scaleY(lifted, 0.82f, 1.0f).linear().onStart(lift))
                   .at(0.55f, moveToWorld(lifted, {fishPlace.x - 100.0f, 800.0f}, 1.0f).linear())
                   .at(1.55f, fade(PlayObj, 0.0f, 1.0f).linear().onComplete([this] { PlayObj->hide(); }))
                   .at(2.55f, fade(dropped, 1.0f, 0.25f).linear())
                   .at(2.55f, moveY(dropped, -36.0f, 0.25f).linear())
                   .at(2.80f, moveY(dropped, -30.0f, 0.1f).linear())
                   .at(2.95f, moveX(Hachi, 138.2f, 0.5f).linear())
                   .at(3.65f, fade(Stamp->node(), 1.0f, 0.25f).linear())
                   .at(3.65f, scale(Stamp->node(), 1.0f, 0.25f).linear())
                   .at(3.95f, fade(TextSet, 1.0f, 0.25f).linear())
                   .at(3.95f, fade(ShareButton, 1.0f, 0.25f).linear())
                   .onComplete([this] {
                       // Bound only at the end, so nothing can be shared while the result is still
                       // appearing.
                       MyClickManager::Instance().addEventListener(ShareButton,
                                                                   [this](const MouseEvent&) { OnShareButton(); });
                       isAnimation = false;
                   });
}

void InterAdMC::OnShareButton() {
    if (isAnimation)
        return;
    // Opening the window again in the same round reuses the picture already made.
    if (!std::exchange(isShareSet, true))
        interSharePop->SetResult(shareText, GetFish->sprite(), ResultImg1->sprite(), ResultImg2->sprite(),
                                 Stamp->sprite());
    // Only hidden, not closed, so SharePopClosed can bring the same ads back.
    AdManager::Instance().HideAds();
    interSharePop->ShowWindow();
}

// The footer comes back too, so the layout leaves room for it.
void InterAdMC::SharePopClosed() {
    AdManager::Instance().UnhideAds();
}

} // namespace kelp
