/*
 * Judges a running game by reading its own managers and scene tree. An Inspector carries two
 * snapshots between looks: the stocks, replaced at each check of a loaded game, and the purse,
 * which countPurse() takes and the next such check uses up. An empty snapshot means that there is
 * nothing to compare with. The free functions keep no state; whatStandsStill() relies on the floor
 * being there, so isOnFreeFloor() has to hold first.
 */
#include "monkey/inspector.h"

#include "ads/ad_manager.h"
#include "data/status_manager.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/text.h"
#include "floor/stage1.h"
#include "frame/scene_controller.h"
#include "ui/pop_window.h"

#include <algorithm>
#include <fmt/format.h>

namespace kelp {
namespace {

// All amounts become doubles so that one test fits them. The test for finite values is needed
// because NaN is not below 0 and would pass.
void checkCurrencies(const StatusManager& status) {
    const std::pair<const char*, double> amounts[] = {{"money", status.money()},
                                                      {"income", status.getPERSEC()},
                                                      {"heart coins", status.smoney()},
                                                      {"tickets", status.chicket()},
                                                      {"gems", status.gem()},
                                                      {"rods", status.GetRodCnt()},
                                                      {"golden rods", status.GetSpRodCnt()},
                                                      {"mini capsule plays", status.gachaCnt()}};
    for (const auto& [name, amount] : amounts)
        if (!std::isfinite(amount) || amount < 0)
            throw GameFault(fmt::format("{}: {}", name, amount));
}

void checkTanks(const StatusManager& status) {
    for (int kind = 1; kind <= GameConstants::FISH_NUM; ++kind) {
        const int tank = status.GetFishSetTank(kind);
        // Tanks count from 1, and a level of 0 still passes as open. Animals without stock may
        // have any tank.
        if (status.getCharStock(kind) > 0 && (tank < 1 || status.GetTankLevel(tank) < 0))
            throw GameFault(fmt::format("animal {} lives in tank {}, which is not open", kind, tank));
    }
}

// The order is fixed, because check() compares by position: small-tank animal k is at k - 1, and
// main-tank animal k at FISH_NUM + k - 1.
std::vector<int> stocksOf(const StatusManager& status) {
    std::vector<int> stocks;
    for (int kind = 1; kind <= GameConstants::FISH_NUM; ++kind)
        stocks.push_back(status.getCharStock(kind));
    for (int kind = 1; kind <= GameConstants::BFISH_NUM; ++kind)
        stocks.push_back(status.getBCharStock(kind));
    return stocks;
}

std::vector<double> purseOf(const StatusManager& status) {
    return {status.money(), double(status.smoney()), double(status.chicket()), double(status.gem()),
            double(status.GetSpRodCnt())};
}

// Null while there is no status or it is not awake yet; callers then leave their snapshots as they
// are.
const StatusManager* loadedStatus() {
    const StatusManager* status = StatusManager::existing();
    return status && status->isAwaken ? status : nullptr;
}

// A hidden node ends the search of its whole branch. A pop inside another is listed after it.
void collectPops(const Node& node, std::vector<std::string>& names) {
    // Every pop has children, and most nodes have none.
    if (!node.isShown() || node.childCount() == 0)
        return;
    if (node.findComponent<PopWindow>())
        names.push_back(node.name());
    for (int i = 0; i < node.childCount(); ++i)
        collectPops(node.child(i), names);
}

} // namespace

void Inspector::check() {
    // Comes before the look at the status, so a failure during loading is reported too.
    if (const auto failures = takeFailures(); !failures.empty())
        throw GameFault(failures.front());
    const StatusManager* status = loadedStatus();
    // Keeps the purse for a later look, so a check during a launch does not use it up.
    if (!status)
        return;
    checkCurrencies(*status);
    checkTanks(*status);
    // Allows for rounding in the save.
    const auto isKept = [](double before, double now) { return now >= before * (1 - 1e-12); };
    // The exchange empties the purse, so it is compared once and later spending is no fault. Gains
    // are allowed: after a quit with 1000, coming back with 1200 passes and with 999 does not.
    if (const auto before = std::exchange(purse_, {}), now = purseOf(*status);
        !before.empty() && !std::ranges::equal(before, now, isKept))
        throw GameFault(
            fmt::format("it quit with {} and came back with {}", fmt::join(before, " "), fmt::join(now, " ")));
    // The new stocks are stored before the comparison. At the first look, or after forget(), the
    // old list is empty and the loop does nothing. Both lists otherwise have the same length.
    const std::vector<int> before = std::exchange(stocks_, stocksOf(*status));
    for (std::size_t i = 0; i < before.size(); ++i)
        if (stocks_[i] < before[i])
            throw GameFault(fmt::format("the stock of animal {} fell from {} to {}", i + 1, before[i], stocks_[i]));
}

void Inspector::countPurse() {
    if (const StatusManager* status = loadedStatus())
        purse_ = purseOf(*status);
}

std::vector<std::string> openPops() {
    std::vector<std::string> names;
    collectPops(sceneTree().root(), names);
    return names;
}

bool isOnFreeFloor(const Driver& driver) {
    // Settled first, so the buttons and pops are looked for only on a floor that is not being
    // left.
    if (driver.scene() != "Stage1" || SceneController::Instance().IsSceneChanging())
        return false;
    const StatusManager& status = StatusManager::Instance();
    if (status.isShowNow || status.houchi_sec() > 0 || status.IsNewGetExist())
        return false;
    return driver.canTap("FishingButton") && driver.canTap("SettingButton") && openPops().empty();
}

std::string whatStandsStill() {
    const StatusManager& status = StatusManager::Instance();
    // Dereferenced without a test, so this may be called only while the floor is in the tree.
    const stage1& floor = *sceneTree().findComponent<stage1>();
    if (!audio().music().isPlaying() || audio().music().volume() <= 0)
        return "the music is off";
    if (AdManager::Instance().IsPlayingVideoAd())
        return "a video still counts as playing";
    if (status.getPERSEC() <= 0)
        return "there is no income";
    // Compares with bare digits: 5000 heart coins must read "5000", without a separator.
    if (floor.SubMoneyDisplay_MoneyText->plainText() != std::to_string(status.smoney()))
        return "the HUD's heart coins are out of date";
    return {};
}

} // namespace kelp
