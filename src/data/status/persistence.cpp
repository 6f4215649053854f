// Waking, migrating, loading and saving.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/sqlite_manager.h"
#include "data/save_load.h"
#include "data/save_notice.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "frame/util.h"
#include "frame/value_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kelp {
void StatusManager::onWake() {
    logDebug("StatusManager wakes");
    if (!claimInstance())
        return;

    so = MySqlLiteManager::getLocal(SQL_MANAGER_TAG, GAME_SAVE_SET, false);
    if (!so)
        throw FatalError("The game has no save table to load from.");
    now = MyUtil::GetMsec();
    const LoadedSave loaded = loadSave(*so, now);
    keepWhatTheLoadChanged(loaded);

    load();
    if (smoney() > 0 && myData.tutorialFlg == 1)
        myData.tutorialFlg = 2;
    saveMigrations(loaded);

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

// The changes that the load made reach the save at once, before play, as a migration's do, so that the next start finds
// nothing more to change. A repaired save is kept as it was first, and what the player is to be told of it is kept
// beside it until they have closed the notice; a file written anew takes the save's place only once it holds all that.
void StatusManager::keepWhatTheLoadChanged(const LoadedSave& loaded) {
    myData = loaded.record;
    SaveDatabase& database = so->manager;
    const std::filesystem::path noticeFile = RepairNotice::fileOf(database.file());
    std::filesystem::path copy;
    const bool isRepaired = loaded.isRepaired() || database.isWrittenAnew();
    if (isRepaired) {
        copy = database.keepCopy();
        logRepairs(loaded, database.file(), copy);
        resetsAtLaunch = SaveResets::of(loaded.changes, copy, database.isWrittenAnew());
        RepairNotice notice = RepairNotice::of(loaded, database.isWrittenAnew(), copy);
        const auto earlier = RepairNotice::read(noticeFile);
        if (earlier)
            notice.takeIn(*earlier);
        // The player is told all the same, at this start. A start killed before the player closed the notice left it.
        if (notice != earlier && !notice.write(noticeFile))
            logWarning("The notice of the repaired save could not be kept as {} ({}).", noticeFile.string(),
                       std::strerror(errno));
        noticeAtLaunch = std::move(notice);
    } else {
        noticeAtLaunch = RepairNotice::read(noticeFile);
    }

    if (loaded.isNewSave) {
        logDebug("SO初期化");
        myData.writeAsNewSave(so->data, {"openningPlayFlg", "isShowAvail"});
        so->flush();
    } else {
        // "ini" lies beside the record.
        if (MyData::readInt(so->data, "ini").value_or(0) == 0)
            so->data["ini"] = 1;
        myData.ToSO(so->data);
        const auto isBackFilled = [](const SaveChange& change) {
            return change.cause == SaveChange::Cause::BackFilled;
        };
        // Where it fails, the next start finds the same file and makes the same changes.
        if (isRepaired || std::ranges::any_of(loaded.changes, isBackFilled))
            so->flush();
    }
    database.placeFileWrittenAnew(copy);
}

void StatusManager::load() {
    moneyRp.set(myData.money);
    smoneyRp.set(myData.smoney);
    charstepsRp.assign(myData.charsteps);
    stock_genres = myData.stockGenres;
    isBigTankEnable = getCharStock(Pro::BIG_TANK_REL_TH) > 0;
    logDebug("isBigTankEnable{}", valueToText(isBigTankEnable));
}

// Each migration saves, which stamps the time: a launch that migrates credits no idle time.
void StatusManager::saveMigrations(const LoadedSave& loaded) {
    if (loaded.isMigrated("tankLevels"))
        _save("タンク数アップデート");
    if (loaded.isMigrated("bonusItemStats"))
        _save("お土産数アップデート");
    if (loaded.isMigrated("tankThemesAvail"))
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
