// Waking, migrating, loading and saving.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/sqlite_manager.h"
#include "data/save_check.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "frame/util.h"
#include "frame/value_text.h"

#include <algorithm>

namespace kelp {
namespace {

// Keeps the first `kept` elements and gives all later ones the value `added`.
template <class T>
void extend(std::vector<T>& list, std::size_t kept, std::size_t size, std::type_identity_t<T> added) {
    list.resize(kept);
    list.resize(size, added);
}

} // namespace

void StatusManager::onWake() {
    logDebug("StatusManager wakes");
    if (!claimInstance())
        return;

    so = MySqlLiteManager::getLocal(SQL_MANAGER_TAG, GAME_SAVE_SET, false);
    if (!so)
        throw FatalError("The game has no save table to load from.");
    now = MyUtil::GetMsec();
    if (!checkStoredSave(*so, resetsAtLaunch))
        startNewSave();
    fillInLaterKeys();

    load();
    if (smoney() > 0 && myData.tutorialFlg == 1)
        myData.tutorialFlg = 2;
    migrateLists();

    setForwardTime(0);
    myUpdate();
    resetNewbieFlgs();
    applyHouchiTime();
    unlockOwnedSouvenirs();
    calcTotalSpec();
    SetIsSmoneyField(false);
    stopMoneyFlg = myData.tutorialFlg == 0;
    isAwaken = true;
}

void StatusManager::startNewSave() {
    logDebug("SO初期化");
    MyData::NewSave(now).writeAsNewSave(so->data, {"openningPlayFlg", "isShowAvail", "cleanTutFlg", "acceTutFlg"});
    so->flush();
}

// A back-fill also takes the place of a value that cannot be read, which checkStoredSave() has told the player of.
void StatusManager::fillInLaterKeys() {
    for (const auto& [key, value] : MyData::BACK_FILLS)
        if (MyData::readInt(so->data, key).value_or(0) == 0)
            so->data[key] = value;
    if (so->data["acceStats"].isMissing()) {
        const std::vector<int> states = MyData::NewSave(now).acceStats;
        so->data["acceStats"] = SaveList<int>(states.begin(), states.end());
        for (const char* slot : {"acce1Type", "acce2Type", "acce3Type"})
            so->data[slot] = 0;
        so->flush();
    }
}

void StatusManager::load() {
    myData.Load(so->data);
    storedLengths = myData.lengths();
    myData.padShortLists(now);

    // The level selects a row of the experience table; Load() has bounded a stored one, but the key may be missing.
    myData.fishingLevel = std::max(myData.fishingLevel, 1);

    moneyRp.set(myData.money);
    smoneyRp.set(myData.smoney);
    charstepsRp.assign(myData.charsteps);
    stock_genres = myData.stockGenres;
    isBigTankEnable = getCharStock(Pro::BIG_TANK_REL_TH) > 0;
    logDebug("isBigTankEnable{}", valueToText(isBigTankEnable));
}

// Each migration saves, which stamps the time: a launch that migrates credits no idle time. The lists have been
// padded, and the earlier layout keeps only its first elements.
void StatusManager::migrateLists() {
    const bool isEarlierLayout = storedLengths.tankLevels < Pro::TANK_NUM;
    if (isEarlierLayout) {
        extend(myData.tankLevels, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, -1);
        extend(myData.tankCleanTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
        extend(myData.tankCleanedTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
        extend(myData.tankThemes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    }
    const bool isEarlierThemes = storedLengths.tankThemesAvail < MyData::THEME_NUM;
    if (isEarlierThemes)
        extend(myData.tankThemesAvail, MyData::EARLIER_THEME_LIST_SIZE, MyData::THEME_NUM + 1, -1);
    // Before any save, so that none holds what padding set against the rest. checkStoredSave() has told the player.
    myData.settlePadding(storedLengths, now);

    if (isEarlierLayout) {
        SetFishingStageStat(17, FSTAGE_STAT::UNRELEASED);
        _save("タンク数アップデート");
    }
    if (storedLengths.bonusItemStats < Pro::BONUS_ITEM_NUM) {
        extend(myData.bonusItemStats, MyData::EARLIER_LIST_SIZE, Pro::BONUS_ITEM_NUM + 1, -1);
        _save("お土産数アップデート");
    }
    if (isEarlierThemes)
        _save("テーマ数アップデート");
}

void StatusManager::unlockOwnedSouvenirs() {
    const Pro& pro = Pro::Instance();
    for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item) {
        const int animal = pro.bonusItems[item].relFishIndex;
        const bool isSmallTankAnimal = animal <= 999;
        if (GetBonusItemStat(item) == -1 && isSmallTankAnimal && getCharStock(animal) > 0)
            SetBonusItemStat(item, 0);
    }
}

void StatusManager::_save(std::string_view reason) {
    if (chudanFlg)
        return;
    logDebug("セーブコマンド実行：{}", reason);
    stampTime(MyUtil::GetMsec());
    myData.stockGenres = stock_genres;
    myData.money = money();
    myData.smoney = smoney();
    myData.charsteps = charstepsRp.items();
    write();
    logDebug("{}", valueToText(myData.money));
    if (so->flush())
        savedFlg = true;
    else
        SaveFailed.raise();
}

void StatusManager::write() {
    myData.ToSO(so->data);
}

} // namespace kelp
