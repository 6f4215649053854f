/*
 * Lets heart coins drop, be collected and be used again. The manager takes a coin from the free
 * list and shows it; a touch pays at once and raises Touched, and the end of the rise raises
 * Ended, which puts the coin back on the list. The number of coins lying on the floor is kept in
 * the status, not in the pool, so each path that adds or collects a coin has to keep that count
 * right.
 */
#include "floor/heart_coins.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/scene/draw_order.h"
#include "floor/hud.h"
#include "floor/stage1.h"
#include "frame/click_bindings.h"
#include "frame/main_engine.h"
#include "frame/sound_manager.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

// ---- A coin

SMoney& SMoney::build(Node& parent) {
    Node& root = ui::touchArea(parent, "SMoney", {}, size);
    root.hide();
    auto& coin = root.add<SMoney>();
    coin.Shadow = ui::picture(root, "Shadow", "heart_coin_glow", {0, -18}).node();
    ui::picture(root, "Coin", "heart_coin");
    coin.SmoneyText = ui::label(root, "SmoneyText", "", {0, 34}, {120, 32}, ui::Font::outlined(24));
    return coin;
}

void SMoney::onWake() {
    // One finger can raise both events on the same coin; `isTouched` lets only the first of them
    // collect it.
    for (const MouseEventType type : {MouseEventType::MOUSE_DOWN, MouseEventType::MOUSE_OVER})
        bindTouch(this, type, node(), &SMoney::OnTouch, Bubbles::Yes);
}

void SMoney::Show(int smoney, Vec2 pos) {
    // Coins are reused, so everything that the last rise changed is set back here: the alpha of 0,
    // the hidden glow and the visible number.
    smoneyGet = smoney;
    isTouched = false;
    node().show();
    node().setAlpha(1.0f);
    node().setWorldPosition(pos);
    Shadow->show();
    SmoneyText->setText(std::to_string(smoney));
    SmoneyText->node().hide();
}

void SMoney::OnTouch() {
    if (isTouched || Pro::Instance().ShowNow)
        return;
    isTouched = true;
    playSE("CoinSE");
    SetTouched();
}

void SMoney::SetTouched() {
    Shadow->hide();
    SmoneyText->node().show();
    // The coin stays off the free list for these 1.5 seconds, so AddSmoney() can't move it
    // elsewhere while it still rises.
    sequence = Sequence(*this)
                   .append(moveY(node(), node().y() + 25.0f, 1.5f))
                   .join(fade(node(), 0.0f, 1.5f))
                   .onComplete([this] {
                       node().hide();
                       Ended.raise(index);
                   });

    // Payment and count change at the touch, not at the end of the rise, so hiding the coin
    // halfway loses nothing. The exchange leaves a worth of 0 behind.
    StatusManager& sm = StatusManager::Instance();
    sm.setSmoney(sm.smoney() + std::exchange(smoneyGet, 0));
    sm.SetSmoneyCoinCnt(sm.SmoneyCoinCnt() - 1);
    Touched.raise();
}

// ---- The pool

void SmoneyManager::SetHouchiSmoney(std::vector<Vec2> posListIn) {
    StatusManager& sm = StatusManager::Instance();
    sm.SetIsSmoneyField(true);
    const int half = static_cast<int>(posListIn.size()) / 2;
    const int counted = std::min(sm.SmoneyCoinCnt(), half);
    // A freshly built floor has an empty pool, so with 4 coins counted this is false and those 4
    // must be dropped as well. With 20 spots and 3 newly earned coins, half is 10 and the total 7:
    // seven drops on a new floor, or three where the 4 already lie.
    const bool areShown = std::ssize(smoneyList) >= sm.SmoneyCoinCnt();
    const int total = std::min(counted + sm.GetHouchiSmoneyCnt(), half);
    sm.SetSmoneyCoinCnt(total);

    // Spots that the HUD hides at this scroll are taken only once the others have run out.
    const Vec2 offset = MovableArea->worldPosition() + SMoney::lift;
    const auto hidden = std::ranges::stable_partition(posListIn, [&](Vec2 spot) { return !isHiddenAt(spot + offset); });
    // The partition returns the range of hidden spots at the back of the list. They are copied out
    // before the erase, which makes that range invalid.
    std::vector<Vec2> hiddenSpots(hidden.begin(), hidden.end());
    posListIn.erase(hidden.begin(), hidden.end());

    for (int lying = areShown ? counted : 0; lying < total; ++lying) {
        std::vector<Vec2>& spots = posListIn.empty() ? hiddenSpots : posListIn;
        // There is always a spot left to draw, as the total is at most half of the spots and each
        // drop uses up one.
        const auto spot = spots.begin() + randomBelow(static_cast<int>(spots.size()));
        AddSmoney(sm.smoneyGetUnit, *spot + offset, true);
        spots.erase(spot);
    }
}

void SmoneyManager::AddSmoney(int value, Vec2 pos, bool isHouchiApply) {
    constexpr std::size_t firstPoolSize = 10;
    StatusManager& sm = StatusManager::Instance();
    if (sm.getTutorialFlg() == 0)
        return;
    if (!isHouchiApply)
        sm.SetSmoneyCoinCnt(sm.SmoneyCoinCnt() + 1);

    // The first call fills the pool with ten coins. Later a coin is made only when none is free,
    // so the pool grows to the largest number in use at once and never shrinks.
    while (smoneyList.size() < firstPoolSize || freeList.empty())
        makeFreeCoin();
    SMoney& coin = *freeList.front();
    freeList.pop_front();
    // Undoes the sorting that SetCollectAnimation() may have given the coin in an earlier use.
    coin.node().clearSorting();
    coin.Show(value, pos);
}

void SmoneyManager::makeFreeCoin() {
    SMoney& coin = SMoney::build(node());
    // Read before the coin joins the list, so it equals the coin's place there; ReleaseSmoney()
    // looks the coin up by it.
    coin.index = smoneyList.size();
    coin.Ended.subscribe(this, &SmoneyManager::ReleaseSmoney);
    coin.Touched.subscribe(this, &SmoneyManager::SmoneyTouched);
    smoneyList.emplace_back(coin);
    freeList.emplace_back(coin);
}

void SmoneyManager::ResetMoneys() {
    for (const Handle<SMoney>& coin : smoneyList)
        coin->node().hide();
    // The free list is replaced, not added to, so a coin that was free already is not in it twice.
    freeList.assign(smoneyList.begin(), smoneyList.end());
}

bool SmoneyManager::isHiddenAt(Vec2 pos) const {
    const MainEngine& engine = MainEngine::Instance();
    const Rect screen = Rect::centered({}, {engine.displayWidth, engine.displayHeight});
    // The coin is cut to the screen first: one that lies wholly outside leaves nothing to cover
    // and counts as not hidden.
    const Rect coin = Rect::centered(pos, SMoney::size).intersection(screen);
    if (coin.isEmpty())
        return false;
    const auto covers = [&](const Visual* piece) {
        // Compares bounding rectangles, so a piece of the HUD counts even where its picture is
        // transparent.
        return piece->node().isVisible() && piece->node().worldTransform().bounds(piece->bounds()).overlaps(coin);
    };
    return std::ranges::any_of(st1Obj->uiMng->node().findAllBelow<Visual>(), covers);
}

void SmoneyManager::SmoneyTouched() {
    StatusManager& sm = StatusManager::Instance();
    // The flag is raised to 2 as soon as the hint is asked for, not just when it closes, so a
    // second coin touched meanwhile doesn't ask again.
    if (sm.getTutorialFlg() > 1)
        return;
    st1Obj->ShowSMoneyHintPop();
    sm.setTutorialFlg(2);
}

void SmoneyManager::SetCollectAnimation() {
    constexpr float unitsASecond = 1000.0f;
    collectSeq.kill();
    collectSeq = Sequence(*this);
    for (const Handle<SMoney>& coin : smoneyList) {
        Node& flying = coin->node();
        if (!flying.isShown())
            continue;
        flying.setSorting(layer::TankUI, 1000 + static_cast<int>(coin->index));
        const Vec2 from = flying.worldPosition();
        float duration = std::hypot(from.x, from.y) / unitsASecond;
        if (duration > 2.0f)
            duration = randomFloat(2.0f, 2.5f);
        collectSeq.at(randomFloat(0.0f, 0.25f),
                      moveToWorld(flying, {}, duration).linear().onComplete([] { playSE("CoinSE"); }));
    }
}

// Coins are earned away from the floor too.
void SmoneyManager::onDestroy() {
    // The status may be gone before the floor is, so it is asked for without being created.
    if (StatusManager* sm = StatusManager::existing())
        sm->SetIsSmoneyField(false);
}

} // namespace kelp
