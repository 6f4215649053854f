/*
 * Builds the record of a game that has reached a given point, and writes it into the data folder.
 * A new save is the base; for the later kinds the master tables then say which animals, tanks and
 * collectibles the fished-out stages bring within reach. The steps depend on their order: fishing
 * out the stages fills the stocks, and collecting counts those stocks to decide what else is
 * owned.
 */
#include "make_save/prepared_saves.h"

#include "data/master_data.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "engine/core/error.h"
#include "frame/util.h"
#include "platform/folders.h"

#include <algorithm>

namespace kelp {
namespace {

using Achievement = MasterData::ACHIEVEMENT_TYPE;

struct Progress {
    int stages;
    int stock;
    int level;
    int grade;
    int heartCoins;
    int tickets;
    // Of the souvenirs, finds, themes and accessories within reach, every nth has been had.
    int everyNth;
};

// In field order: 8 stages, a stock of 5 of each animal, level 20, grade 2, 5000 heart coins, 12
// tickets, and every second collectible.
constexpr Progress MIDDLE{8, 5, 20, 2, 5000, 12, 2};
constexpr Progress COMPLETE{32, 50, 100, 10, 1'000'000, 99, 1};

void finishTutorials(MyData& save) {
    save.fishingTutorialFlg = 4;
    save.unitTutFlg = 2;
    save.dxGachaTutorialFlg = save.showTutorialFlg = save.cleanTutFlg = save.acceTutFlg = save.reviewFlg = 1;
}

// The counters are shifted by one: the type with value 0 is counted at index 1.
int& counterOf(MyData& save, Achievement type) {
    return save.achievementValues.at(static_cast<int>(type) + 1);
}

// Can run more than once for an animal that several stages share: it sets the same values again,
// and the money only rises.
void catchAnimal(MyData& save, const MasterData& tables, const Progress& progress, int kind) {
    const CharData& animal = tables.charDatas.getData(kind);
    const CollectionData& page = tables.collectionData.getNCharaData(kind);
    save.charstocks[kind] = progress.stock;
    save.charsteps[kind] = progress.level;
    save.fishSizeList[kind] = page.maxSize;
    save.fishMinSizeList[kind] = page.minSize;
    save.rankGradeList[animal._rank] = progress.grade;

    const int tank = save.fishSetTankIDs[kind] = animal.defaultTankID;
    save.tankLevels[tank] = 2; // tanks open at this level and stay there
    save.tankCleanTimes[tank] = 120;
    save.tankCleanedTimes[tank] = save.lastTime;
    // Ends as three times the dearest next level among the animals caught: with costs of 100 and
    // 400 it is at least 1200.
    save.money = std::max(save.money, 3 * animal.getCost(progress.level + 1));
}

void fishOutStages(MyData& save, const MasterData& tables, const Progress& progress) {
    constexpr int CASTS_A_STAGE = 20;
    for (int stage = 1; stage <= progress.stages; ++stage) {
        save.fishingStageStat[stage] = static_cast<int>(MasterData::FSTAGE_STAT::RELEASED);
        save.fishingStagePlayCnt[stage] = CASTS_A_STAGE;
        // With every second one, stages 2, 4, 6 and 8 get theirs. The collectibles in collect()
        // start from index 1 instead, so there the odd ones are had.
        save.objesAvail[stage] = stage % progress.everyNth == 0 ? 7 : 0;
        for (const int kind : tables.GetGettableFishList(stage))
            catchAnimal(save, tables, progress, kind);
    }
    // The stage after the last one fished out is set apart from those beyond it: after 8 stages,
    // this is stage 9.
    if (progress.stages < MasterData::FISHING_STAGE_NUM)
        save.fishingStageStat[progress.stages + 1] = static_cast<int>(MasterData::FSTAGE_STAT::UNRELEASED);
    save.fishingLevel = tables.GetFStageReqLevel(progress.stages) + 2;
    // Agrees with the counts of the single stages: 8 stages of 20 casts make 160.
    counterOf(save, Achievement::FISHING) = progress.stages * CASTS_A_STAGE;
}

void collect(MyData& save, const MasterData& tables, const Progress& progress) {
    // Recognises caught animals by the exact stock that catchAnimal() gave them, so it must run
    // before any stock is changed.
    const int kinds = static_cast<int>(std::ranges::count(save.charstocks, progress.stock));
    const auto isHad = [&](int index) { return (index - 1) % progress.everyNth == 0; };
    counterOf(save, Achievement::FISH_COUNT) = kinds;

    for (const BCharaData& animal : tables.bCharaDatas) {
        if (animal.relFishNum <= kinds) {
            save.bCharstocks[animal.index] = 1;
            // Overwritten by each animal within reach, so the last of them in table order decides
            // it.
            save.dxGachaPlayCnt = animal.getLine + 1;
            ++counterOf(save, Achievement::BIG_FISH_COUNT);
        }
    }
    for (const BonusItemData& item : tables.bonusItems) {
        const int animal = item.relFishIndex;
        // An index above 1000 means a main-tank animal: 1003 is number 3 there. The loop above
        // must therefore have filled those stocks already.
        if ((animal > 1000 ? save.bCharstocks[animal - 1000] : save.charstocks[animal]) > 0)
            save.bonusItemStats[item.index] = isHad(item.index) ? 1 : 0;
    }
    for (const ThemeData& theme : tables.themeDatas)
        if (theme.reqFSNum <= progress.stages && isHad(theme.themeNo))
            (theme.tankType == 0 ? save.tankThemesAvail : save.bigTankThemesAvail)[theme.themeNo] = 1;
    // Changes only entries that are still -1, so whatever else the new save has set stays.
    for (const AcceData& accessory : tables.acceDatas)
        if (accessory.condi <= kinds && save.acceStats[accessory.index] == -1)
            save.acceStats[accessory.index] = isHad(accessory.index) ? 1 : 0;
}

} // namespace

MyData preparedSave(SaveKind kind, LocalTime now) {
    MyData save = MyData::NewSave(MyUtil::MSEC_OF_1970 + now.time_since_epoch().count());
    save.consentDialogFlg = 1;
    save.tutorialFlg = 2;
    save.firstPlayScene = 0;
    // Returns before the tables are loaded, as this kind needs nothing from the assets.
    if (kind == SaveKind::PastOpening)
        return save;

    MasterData tables;
    tables.load(TextLoader(assetFolder()));
    const Progress& progress = kind == SaveKind::Middle ? MIDDLE : COMPLETE;
    finishTutorials(save);
    fishOutStages(save, tables, progress);
    collect(save, tables, progress);
    save.smoney = progress.heartCoins;
    save.chicket = progress.tickets;
    if (kind == SaveKind::Complete)
        save.compFlg = 3;
    return save;
}

void storeSave(const MyData& save) {
    std::filesystem::create_directories(dataFolder());
    // The folder has to exist before the database file in it is opened.
    SaveDatabase database(dataFolder() / SAVE_FILE_NAME);
    MySQL& table = database.table(GAME_SAVE_SET);
    save.writeAsNewSave(table.data);
    // Until the flush the record is only in the table's memory, so a failure here means that there
    // is no usable result to report.
    if (!table.flush())
        throw FatalError("The save " + database.file().string() + " could not be written.");
}

} // namespace kelp
