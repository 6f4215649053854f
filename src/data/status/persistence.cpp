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
    storedLists = myData.Load(so->data).stored;
    myData.fitLists(now);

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
// fitted, and a list of the earlier layout keeps only its first elements. A save from before a list existed has the
// earlier layout too, and so has a shorter array of the earlier edition.
void StatusManager::migrateLists() {
    const auto isEarlier = [this](const std::string& key, std::size_t size) {
        const auto stored = storedLists.find(key);
        if (stored == storedLists.end())
            return true;
        const auto& [length, reset, isArray] = stored->second;
        return MyData::isEarlierLength(key, length) || (isArray && length < size);
    };
    const auto migrate = [&]<class T>(const std::string& key, std::vector<T>& list, std::size_t kept, std::size_t size,
                                      std::type_identity_t<T> added) {
        if (isEarlier(key, size))
            extend(list, kept, size, added);
    };
    migrate("tankLevels", myData.tankLevels, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, -1);
    migrate("tankCleanTimes", myData.tankCleanTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankCleanedTimes", myData.tankCleanedTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankThemes", myData.tankThemes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankThemesAvail", myData.tankThemesAvail, MyData::EARLIER_THEME_LIST_SIZE, MyData::THEME_NUM + 1, -1);
    migrate("bonusItemStats", myData.bonusItemStats, MyData::EARLIER_LIST_SIZE, Pro::BONUS_ITEM_NUM + 1, -1);
    // Before any save, so that none holds what a reset set against the rest. checkStoredSave() has told the player.
    myData.settleResets(storedLists, now);

    if (isEarlier("tankLevels", Pro::TANK_NUM + 1)) {
        SetFishingStageStat(17, FSTAGE_STAT::UNRELEASED);
        _save("タンク数アップデート");
    }
    if (isEarlier("bonusItemStats", Pro::BONUS_ITEM_NUM + 1))
        _save("お土産数アップデート");
    if (isEarlier("tankThemesAvail", MyData::THEME_NUM + 1))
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
