// What the code relies on in the shipped tables. docs/content.md gives the same rules in words.

#include "data/master_data.h"
#include "platform/folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <numeric>
#include <set>

namespace kelp {
namespace {

using namespace testing;

// Both ends are included. If the bounds cross, nothing matches, so a row whose own maximum is too
// small fails as well.
auto Between(int lowest, int highest) {
    return AllOf(Ge(lowest), Le(highest));
}

// Looks for a neighbouring pair whose left value is not smaller than the right, so 1, 2, 2 does
// not rise. Where equal neighbours are allowed, the tests use is_sorted instead.
bool rises(const auto& values) {
    return std::ranges::adjacent_find(values, std::greater_equal<>()) == values.end();
}

// Inherits the tables rather than holding them, so that the tests can use their names and
// constants directly.
class Tables : public Test, protected MasterData {
protected:
    // GoogleTest builds a new fixture for each test, so each one loads the tables afresh and none
    // sees another's changes.
    Tables() { load(TextLoader(assetFolder())); }
};

TEST_F(Tables, IdsAreRowNumbers) {
    const TextLoader loader(assetFolder());
    // FExp has one row fewer than there are levels, because the last level has no next one to
    // reach. CollectionData covers both families of animals in one table.
    const std::map<std::string, int> rowCounts{
        {"CharDataMaster", FISH_NUM},
        {"FExp", FISHING_LEVEL_MAX - 1},
        {"FStageData", FISHING_STAGE_NUM},
        {"TankData", TANK_NUM},
        {"BonusItemData", BONUS_ITEM_NUM},
        {"CollectionData", FISH_NUM + BFISH_NUM},
        {"BCharDataMaster", BFISH_NUM},
        {"RankGradeUpEffectData", RANK_NUM},
        {"RankGradeUpCostData", RANK_NUM},
        {"ObjeData", OBJE_NUM},
        {"AcceData", ACCE_NUM},
    };
    for (const auto& [table, rowCount] : rowCounts) {
        int id = 0;
        // The ids must run 1, 2, 3 without a gap. The first wrong one ends the test, since a
        // single shift would make the rows after it fail too.
        for (const TableRow& row : loader.loadCSVData(table, "\t"))
            ASSERT_EQ(row.integer(0), ++id) << table;
        // Rows missing at the end leave no gap in the numbering, so only the count reveals them.
        EXPECT_EQ(id, rowCount) << table;
    }
}

TEST_F(Tables, Animals) {
    // Both sets gather names from both families. A repeated name is stored once and leaves a set
    // short of the total checked below, even when one of its owners lives in the main tank.
    std::set<std::string> spriteStems, displayNames;
    for (int id = 1; id <= FISH_NUM; ++id) {
        const CharData& animal = charDatas.getData(id);
        SCOPED_TRACE(animal.nameTranslation);
        // Ten kinds to a rank: (10 + 9) / 10 gives 1 and (11 + 9) / 10 gives 2.
        EXPECT_EQ(animal._rank, (id + 9) / 10);
        EXPECT_THAT(animal.sizeType, Between(1, 10));
        EXPECT_GT(animal.getPerformance(2), animal.getPerformance(1));
        EXPECT_GT(animal.getCost(2), animal.getCost(1));
        spriteStems.insert(animal.name);
        displayNames.insert(animal.nameTranslation);
    }
    EXPECT_THAT(spriteStems, IsSupersetOf({"フジヤマカシパン", "ユメナマコ", "クロウミガメ", "アオウミガメ",
                                           "アカウミガメ", "ニシキアナゴ", "ホシエイ"}));
    for (const BCharaData& animal : bCharaDatas) {
        spriteStems.insert(animal.name);
        displayNames.insert(animal.nameTranslated);
    }
    EXPECT_EQ(spriteStems.size(), FISH_NUM + BFISH_NUM);
    EXPECT_EQ(displayNames.size(), FISH_NUM + BFISH_NUM);

    // A new game starts with a 12 cm animal 1 in tank 1, and the fishing field starts its animals as number 16.
    EXPECT_EQ(GetDefaultFishSetTankID(1), 1);
    // The 1000 a second on which the expected amounts in the status tests rest.
    EXPECT_EQ(getCharSpeed(1, 1, 1, 2, 1.0, 1.0, 1), 1000.0);
    EXPECT_THAT(12, Between(collectionData.getNCharaData(1).minSize, collectionData.getNCharaData(1).maxSize));
    EXPECT_EQ(charDatas.getData(16).name, "スクリブルドエンゼル");
}

TEST_F(Tables, EveryAnimalHasItsOwnBookPage) {
    // The flag belongs to the key, because both families number their animals from 1.
    std::set<std::pair<bool, int>> animals;
    std::set<std::string> texts;
    for (int number = 1; number <= collectionData.GetCount(); ++number) {
        const CollectionData& page = collectionData.getData(number);
        SCOPED_TRACE(number);
        EXPECT_GE(page.fishIndex, 1);
        EXPECT_THAT(page.minSize, Between(1, page.maxSize));
        EXPECT_FALSE(page.engName.empty());
        // size() counts bytes, so a character outside ASCII takes up more than one of the 100.
        EXPECT_THAT(page.description.size(), AllOf(Ge(20), Le(100)));
        animals.emplace(page.isBig, page.fishIndex);
        texts.insert(page.description);
    }
    // The row count is checked in IdsAreRowNumbers. With as many different animals as rows, no
    // animal can be missing or have two pages.
    EXPECT_EQ(animals.size(), FISH_NUM + BFISH_NUM);
    EXPECT_EQ(texts.size(), FISH_NUM + BFISH_NUM);
}

TEST_F(Tables, Stages) {
    // The fishing level that matches each rank, and one more step.
    constexpr std::array rankLevels{0,   -1,  6,   16,  26,  37,  51,  67,  75,  91,  107,
                                    123, 139, 155, 171, 186, 202, 218, 234, 240, 256, 272};
    std::vector<int> catchable;
    std::vector<double> prices;
    for (const FStageData& stage : fStageDataList) {
        SCOPED_TRACE(stage.stageName);
        // Four stages in a row hold 6 + 6 + 6 + 7 = 25 animals. This must stop the test on
        // failure, as front() below needs a list that is not empty.
        ASSERT_EQ(stage.GetFishIndexCount(), stage.stageNo % 4 == 0 ? 7 : 6);
        catchable.insert(catchable.end(), stage.fishIndexes.begin(), stage.fishIndexes.end());
        prices.push_back(stage.releaseCost);

        // Animals of size types 4 and 8 are left out of the count, and at least three others must
        // remain in each stage.
        const auto fitsOnCard = [&](int id) { return GetFishSizeType(id) != 4 && GetFishSizeType(id) != 8; };
        EXPECT_GE(std::ranges::count_if(stage.fishIndexes, fitsOnCard), 3);
        const int rank = charDatas.getData(stage.fishIndexes.front())._rank;
        // The table is read by rank, with entry 0 as a filler. A stage of rank 1 may ask for
        // levels -1 to 6, and one of rank 20 for 256 to 272, which is why the array runs one entry
        // past the last rank.
        EXPECT_THAT(stage.reqLevel, Between(rankLevels.at(rank), rankLevels.at(rank + 1)));

        const std::string scenery = GetFStageImgName(stage.stageNo);
        // Comparing two truths checks both directions: a night stage needs the night scenery, and
        // the night scenery needs a night stage. The same goes for the strange sea.
        EXPECT_EQ(stage.stageName.find("Night") != std::string::npos, scenery == "普通の海_夜");
        EXPECT_EQ(stage.stageName.find("Strange") != std::string::npos, scenery == "SP不思議な海");
    }
    std::vector<int> everyAnimal(FISH_NUM);
    std::iota(everyAnimal.begin(), everyAnimal.end(), 1);
    // Comparing whole lists also fixes the order: the stages, taken in turn, hand out the animals
    // from 1 to the last without a gap or a repeat.
    EXPECT_EQ(catchable, everyAnimal);
    EXPECT_TRUE(rises(prices));

    for (const int levelDiff : {2, 3})
        EXPECT_THAT(fPerData.GetPerList(0, 7, 4, levelDiff), Each(Gt(0.0f)));
    // The experience gauge counts in floats.
    for (int level = 1; level < FISHING_LEVEL_MAX; ++level)
        EXPECT_THAT(GetFishingNextExp(level), Between(1, (1 << 24) - 1)) << level;
}

TEST_F(Tables, TanksAndFinds) {
    // Looking up a tank that no animal calls home creates a 0, which then fails the lower bound of
    // 1.
    std::map<int, int> kindsInTank;
    for (int id = 1; id <= FISH_NUM; ++id)
        ++kindsInTank[tankDataList[GetDefaultFishSetTankID(id)].tankID];
    int smallTanks = 0;
    for (const TankData& tank : tankDataList) {
        SCOPED_TRACE(tank.tankName);
        // The first two tanks have to be small; later ones may be of either type.
        EXPECT_THAT(tank.tankType, Between(0, tank.tankID <= 2 ? 0 : 1));
        EXPECT_THAT(tank.fishRank, Between(1, RANK_NUM));
        // The limits of 3 and 6 match the places per tank type that the status tests count with.
        EXPECT_THAT(kindsInTank[tank.tankID], Between(1, tank.tankType == 0 ? 3 : 6));
        // Depends on the order of the rows. At each larger tank the small ones so far must be even
        // in number: two small ones and then a large one pass, three do not.
        if (tank.tankType == 0)
            ++smallTanks;
        else
            EXPECT_EQ(smallTanks % 2, 0) << "small tanks stand in pairs";
    }
    // Opening a tank or taking it to level 2 must leave the income alone; the status tests build
    // on both values.
    EXPECT_EQ(GetTankAbi(1), 1.0);
    EXPECT_EQ(GetTankAbi(2), 1.0);

    std::set<int> places;
    for (const ObjeData& find : objeDatas) {
        SCOPED_TRACE(find.name);
        // No two finds may share a tank, and -1 may occur only once as well.
        EXPECT_TRUE(places.insert(find.tankID).second);
        // A find without a tank has no row to look up, and position 20 is exempt from the numbered
        // spots.
        if (find.tankID == -1 || find.posInidex == 20)
            continue;
        // The spots along the front come first, then one at each side. A wide find takes two at the front.
        const int frontSpots = tankDataList[find.tankID].tankType == 0 ? 4 : 10;
        EXPECT_THAT(find.size, Between(1, 2));
        // In a small tank a find of size 1 may stand at 1 to 6, the last two being the sides. One
        // of size 2 may start at 1 to 3, so that it ends at front spot 4 at the latest. The larger
        // tank allows 1 to 12 and 1 to 9.
        EXPECT_THAT(find.posInidex, Between(1, find.size == 2 ? frontSpots - 1 : frontSpots + 2));
    }
}

TEST_F(Tables, MainTankAnimals) {
    // Keeps animal 1 on offer before the first play.
    EXPECT_EQ(bCharaDatas[1].getLine, 0);
    EXPECT_LE(bCharaDatas[1].relFishNum, 2);
    // Checking the last row is enough, because the order checked below puts the highest number
    // there.
    EXPECT_LE(bCharaDatas[BFISH_NUM].relFishNum, FISH_NUM);
    EXPECT_TRUE(std::ranges::is_sorted(bCharaDatas, {}, &BCharaData::getLine));
    EXPECT_TRUE(std::ranges::is_sorted(bCharaDatas, {}, &BCharaData::relFishNum));

    // The bonuses multiply: 5 and 10 percent make 1.05 * 1.10 = 1.155. The product of them all, as
    // a percentage, has to fit an int.
    double bonus = 1.0;
    for (const BCharaData& animal : bCharaDatas)
        bonus *= 1.0 + animal.bonusPer / 100.0;
    EXPECT_LT(bonus * 100.0, INT_MAX);

    // The sprite rules and the capsule machine's result know these animals by name.
    const struct {
        int id;
        const char* lastSprite;
        const char* displayName;
    } known[]{
        {1, "イルカd", "Dolphin"},
        {2, "マンタn", "Manta Ray"},
        {3, "コウテイペンギンb", "Emperor Penguin"},
        {4, "コウテイペンギン子b", "Emperor Chick"},
        {5, "デバスズメダイ_ガチャ", "Green Chromis"},
        {12, "ヒメツバメウオ_ガチャ", "Silver Moony"},
        {14, "シャチb", "Orca"},
        {15, "親ペンギンi", "Adelie Penguin"},
        {17, "ジンベエザメz", "Whale Shark"},
        {18, "ショーベタ_ガチャ", "Show Betta"},
        {19, "リュウグウノツカイb", "Giant Oarfish"},
        {20, "ジェリービーンテトラ_ガチャ", "Jelly Bean Tetra"},
        {22, "タイガークイーン_ガチャ", "Lori's Anthias"},
        {24, "ヨスジフエダイ_ガチャ", "Snapper"},
        {26, "オグロクロユリハゼ_ガチャ", "Blacktail Goby"},
        {28, "プリステラ_ガチャ", "X-ray Tetra"},
        {29, "ホホジロザメb", "Great White"},
        {30, "クマササハナムロ_ガチャ", "Fusilier"},
        {31, "マッコウクジラz", "Sperm Whale"},
        {32, "カクレナイクマノミ_ガチャ", "Parading Clowns"},
        {34, "イトヒキテンジクダイ_ガチャ", "Cardinalfish"},
        {35, "ミッシーz", "Wendle"},
    };
    for (const auto& animal : known) {
        EXPECT_EQ(GetBFishSpriteNames(animal.id).back(), animal.lastSprite);
        EXPECT_EQ(GetBFishName(animal.id), animal.displayName);
    }
}

TEST_F(Tables, Themes) {
    // Rows count from 0 here. Rows 0 to 13 carry the numbers 11 to 24 for small tanks, and row 14
    // starts again at 1 for the larger ones.
    for (int row = 0; row < themeDatas.size(); ++row) {
        SCOPED_TRACE(themeDatas[row].themeName);
        EXPECT_EQ(themeDatas[row].tankType, row < 14 ? 0 : 1);
        EXPECT_EQ(themeDatas[row].themeNo, row < 14 ? row + 11 : row - 13);
        EXPECT_THAT(themeDatas[row].reqFSNum, Between(1, FISHING_STAGE_NUM));
    }
}

TEST_F(Tables, Souvenirs) {
    const std::set<int> withOwnPicture{4,  5,  8,  15, 18, 19, 20, 21, 32, 33, 34, 36, 38, 39,
                                       40, 46, 50, 64, 75, 77, 78, 80, 87, 88, 89, 90, 100};
    std::set<int> animals;
    for (const BonusItemData& souvenir : bonusItems) {
        SCOPED_TRACE(souvenir.index);
        // Numbers from 1001 stand for the main tank's animals, so the two ranges cannot meet.
        EXPECT_THAT(souvenir.relFishIndex, AnyOf(Between(1, FISH_NUM), Between(1001, 1000 + BFISH_NUM)));
        EXPECT_TRUE(animals.insert(souvenir.relFishIndex).second);
        // Only a souvenir with its own picture may have 0 here; the others must name an animal.
        EXPECT_THAT(souvenir.fishIndex, Between(withOwnPicture.contains(souvenir.index) ? 0 : 1, FISH_NUM));
        EXPECT_GT(souvenir.bonusPer, 0);
    }
    EXPECT_EQ(bonusItems[1].relFishIndex, 1);
}

TEST_F(Tables, GoalsRiseAndCanBeReached) {
    // Equal conditions may follow each other. Since they are in order, the last one bounds them
    // all, and it must not ask for more kinds than exist.
    EXPECT_TRUE(std::ranges::is_sorted(acceDatas, {}, &AcceData::condi));
    EXPECT_LE(acceDatas[ACCE_NUM].condi, FISH_NUM);
    for (const AcceData& accessory : acceDatas)
        EXPECT_THAT(accessory.fishIndex, Between(1, FISH_NUM)) << accessory.index;

    for (const AchievementCountData& targets : achievementCountDatas)
        EXPECT_TRUE(rises(targets.countDic)) << targets.achievementNo;
    // The total of the twentieth step must stay within the number of animals there are, or the
    // goal could not be reached.
    EXPECT_LE(GetAchievementValue_Total(ACHIEVEMENT_TYPE::FISH_COUNT, 20), FISH_NUM);
    EXPECT_LE(GetAchievementValue_Total(ACHIEVEMENT_TYPE::BIG_FISH_COUNT, 20), BFISH_NUM);

    for (int rank = 1; rank <= RANK_NUM; ++rank) {
        EXPECT_TRUE(rises(gradeAbiList[rank].effectDic)) << rank;
        // The upper limit is also the most that setSmoney keeps.
        EXPECT_THAT(gradeUpCostDatas[rank].costDic, Each(Between(1, 9'999'999))) << rank;
    }
}

} // namespace
} // namespace kelp
