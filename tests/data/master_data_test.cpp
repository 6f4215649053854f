/*
 * Loads copies of the shipped tables, spoils them a cell or a file at a time, and checks that the
 * loader stops with the exact place of the fault. Further tests build single records from made-up
 * rows to pin down scaling, clamping and column choice, and the last ones run the loaded data
 * inside an Engine. The fixture's restore() must come between two spoilt cases, since changes to
 * the copy otherwise add up. Rows in the messages count from 1, and so do their columns, unlike
 * the column indexes in the code.
 */
#include "data/pro.h"
#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "frame/value_text.h"
#include "platform/folders.h"
#include "support/temporary_home.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace kelp {
namespace {

using namespace testing;

// Gives a record its fields without any file, under a made-up table name and row number.
TableRow row(std::vector<std::string> fields) {
    return {"Test", 1, std::move(fields)};
}

// One cell of a shipped table, spoilt, and what the loader is to say of it. Rows count from 1 and columns from 0.
struct BadCell {
    const char* table;
    // The message's column is one more than `column`: index 1 is reported as column 2. It may also
    // be another cell than the spoilt one, where two cells are checked against each other.
    int row, column;
    const char* value;
    const char* message;
};

// A copy of the shipped tables that a test may spoil.
class MasterDataTest : public Test {
protected:
    MasterDataTest() { restore(); }

    void restore() {
        using enum std::filesystem::copy_options;
        // Overwriting brings back spoilt and deleted tables alike. A file that is not among the
        // shipped ones, such as Sample.tsv, stays.
        std::filesystem::copy(assetFolder() / "CSV", home.path() / "CSV", recursive | overwrite_existing);
    }
    std::filesystem::path file(const std::string& table) const { return home.path() / "CSV" / (table + ".tsv"); }
    // Starts from whole tables, so the cell is the only fault. setCell() alone keeps earlier
    // changes, which lets a test spoil several cells together.
    void spoil(const BadCell& cell) {
        restore();
        setCell(cell.table, cell.row, cell.column, cell.value);
    }
    // Puts `value` into one cell of a table. Rows count from 1 and columns from 0.
    void setCell(const std::string& table, int row, int column, const std::string& value) {
        const std::string text = readFile(file(table));
        std::vector<std::string> lines;
        for (const std::string_view line : splitText(text, "\n"))
            lines.emplace_back(line);
        std::vector<std::string> fields;
        // The fields are copied out as strings, because the line they come from is overwritten
        // below.
        for (const std::string_view field : splitText(lines.at(row - 1), "\t"))
            fields.emplace_back(field);
        // at() throws for a column that the row lacks, so a mistyped case fails instead of quietly
        // testing an unspoilt table. The row is checked in the same way above.
        fields.at(column) = value;
        lines[row - 1] = fmt::format("{}", fmt::join(fields, "\t"));
        writeFile(file(table), fmt::format("{}", fmt::join(lines, "\n")));
    }
    MasterData load() const {
        MasterData data;
        data.load(TextLoader(home.path()));
        return data;
    }

    TemporaryHome home;
};

TEST_F(MasterDataTest, CutsLinesAtEveryKindOfEndingAndKeepsEmptyFields) {
    for (const char* ending : {"", "\n", "\r\n", "\r"}) {
        // "\r\n" is one ending while "\r\r" and "\n\n" are two, so each of these pairs leaves an
        // empty line between its neighbours. Such a line is a row with one empty field, not a row
        // without fields. The ending after "last" must add no further row.
        writeFile(file("Sample"), std::string("5\t\tx\r\na\t\r\rb\n\nlast") + ending);
        std::vector<std::vector<std::string>> fields;
        for (const TableRow& line : TextLoader(home.path()).loadCSVData("Sample", "\t"))
            fields.push_back(line.fields());
        EXPECT_EQ(fields, (decltype(fields){{"5", "", "x"}, {"a", ""}, {""}, {"b"}, {""}, {"last"}}));
    }
}

TEST_F(MasterDataTest, ABadTableStopsTheGameAndSaysWhere) {
    const struct {
        const char* table;
        // The whole content of the table; without a value the file is deleted, which is not the
        // same as the empty file of the third case.
        std::optional<std::string> text;
        const char* message;
    } cases[]{
        {"AcceData", std::nullopt, "CSV/AcceData.tsv is missing"},
        {"TankAbi", "1\t1\n2\t1\n", "CSV/TankAbi.tsv, row 3: the row is missing"},
        {"OmikujiData", "", "CSV/OmikujiData.tsv, row 1"},
        {"OmikujiData", "1\t1\tGood\n2\t1\n", "CSV/OmikujiData.tsv, row 2, column 3: the column is missing"},
        {"OmikujiData", "1\t1\tGood\n\n3\t1\tBad\n", "CSV/OmikujiData.tsv, row 2, column 1"},
        {"OmikujiData", "1\t1.5\tGood\n", "CSV/OmikujiData.tsv, row 1, column 2: \"1.5\" is not a whole number"},
        {"CollectionData", "1\t1\t36\t1\t2\tName\tText\n", "CSV/CollectionData.tsv, row 1, column 3"},
    };
    for (const auto& fault : cases) {
        restore();
        if (fault.text)
            writeFile(file(fault.table), *fault.text);
        else
            std::filesystem::remove(file(fault.table));
        EXPECT_THAT([&] { load(); }, ThrowsMessage<FatalError>(HasSubstr(fault.message)));
    }
}

// Each value would have reached the save or stopped a screen in play.
TEST_F(MasterDataTest, RefusesAValueOutsideWhatItsColumnMeans) {
    // Some limits depend on other cells. A theme's partner must be 11 to 24 in row 1 but 1 to 10
    // in row 24, and the highest place of an object depends on its tank. Others hold for a derived
    // value: a growth of 1e5 gives a factor of 1e5^99 = 1e495 at level 100, more than a double can
    // hold. A smallest size of 13 is reported at the next column, whose 12 has become too small.
    const BadCell cases[]{
        {"TankAbi", 3, 1, "-1e308", "TankAbi.tsv, row 3, column 2: \"-1e308\" must be at least 1 and at most 1000000."},
        {"TankAbi", 10, 1, "1e300", "TankAbi.tsv, row 10, column 2: \"1e300\" must be at least 1 and at most"},
        {"RankGradeUpEffectData", 4, 10, "0",
         "RankGradeUpEffectData.tsv, row 4, column 11: \"0\" must be more than 0 and at most 1000000."},
        {"BCharDataMaster", 2, 4, "-2147483648",
         "BCharDataMaster.tsv, row 2, column 5: \"-2147483648\" must be at least 0 and at most 500."},
        {"CharDataMaster", 5, 8, "-100",
         "CharDataMaster.tsv, row 5, column 9: \"-100\" must be at least 1 and at most 20."},
        {"CharDataMaster", 5, 9, "101", "CharDataMaster.tsv, row 5, column 10"},
        {"CharDataMaster", 1, 4, "-1",
         "CharDataMaster.tsv, row 1, column 5: \"-1\" must be at least 0 and at most 1e+156."},
        {"CharDataMaster", 1, 5, "1e5", "CharDataMaster.tsv, row 1, column 6: the income of level 100 passes 1e+159."},
        {"CharDataMaster", 7, 5, "-1.08", "CharDataMaster.tsv, row 7, column 6: \"-1.08\" must be more than 0"},
        {"CharDataMaster", 200, 7, "100",
         "CharDataMaster.tsv, row 200, column 8: the price of level 100 passes 1e+159."},
        {"FishingPer", 7, 9, "101", "FishingPer.tsv, row 7, column 10: \"101\" must be at least 0 and at most 100."},
        {"FStageData", 1, 4, "-5", "FStageData.tsv, row 1, column 5"},
        {"FStageData", 9, 11, "201", "FStageData.tsv, row 9, column 12"},
        {"TankData", 3, 12, "10000000", "TankData.tsv, row 3, column 13"},
        {"BonusItemData", 8, 4, "1000", "BonusItemData.tsv, row 8, column 5: \"1000\" names no animal."},
        {"OmikujiData", 2, 1, "6", "OmikujiData.tsv, row 2, column 2"},
        {"ThemeData", 1, 1, "5", "ThemeData.tsv, row 1, column 2: \"5\" must be at least 11 and at most 24."},
        {"ThemeData", 24, 1, "11", "ThemeData.tsv, row 24, column 2: \"11\" must be at least 1 and at most 10."},
        {"CollectionData", 1, 3, "13", "CollectionData.tsv, row 1, column 5: \"12\" is less than the smallest size."},
        {"AcceData", 4, 6, "0", "AcceData.tsv, row 4, column 7"},
        {"ObjeData", 1, 3, "99999",
         "ObjeData.tsv, row 1, column 4: \"99999\" must be at least 1 and at most 6, or 20, beside tank 1."},
        {"ObjeData", 2, 3, "10", "ObjeData.tsv, row 2, column 4: \"10\" must be at least 1 and at most 9, or 20"},
        {"ObjeData", 12, 3, "-2147483648",
         "ObjeData.tsv, row 12, column 4: \"-2147483648\" must be at least 1 and at most 9,"},
        {"ObjeData", 3, 2, "0", "ObjeData.tsv, row 3, column 3: \"0\" names no tank."},
        {"ObjeData", 3, 2, "101", "ObjeData.tsv, row 3, column 3"},
    };
    for (const BadCell& fault : cases) {
        spoil(fault);
        EXPECT_THAT([&] { load(); }, ThrowsMessage<FatalError>(HasSubstr(fault.message))) << fault.value;
    }

    restore();
    // A single 0 is an empty place and is allowed. Only when all seven places are empty is the
    // stage refused, and the message then names the first of them, index 5 or column 6.
    for (int column = 5; column <= 11; ++column)
        setCell("FStageData", 2, column, "0");
    EXPECT_THAT([&] { load(); }, ThrowsMessage<FatalError>(EndsWith("row 2, column 6: the stage has no animal.")));
}

TEST_F(MasterDataTest, RefusesAPictureThatNoPackHolds) {
    const Engine game({.assetFolder = assetFolder()});
    assets().openPack("resources");
    // checkPictures() learns of pictures only through this function, so the packs must be open
    // before it is called.
    const auto hasPicture = [](const std::string& name) { return static_cast<bool>(Sprite::find(name)); };
    // The shipped tables have to pass first; otherwise a case below could fail over a picture that
    // it did not spoil.
    EXPECT_NO_THROW(load().checkPictures(hasPicture));

    const BadCell cases[]{
        {"ObjeData", 5, 0, "256",
         "ObjeData.tsv, row 5, column 1: \"256\" names the picture \"オブジェ256\", which no pack holds."},
        {"CharDataMaster", 3, 1, "キイロ",
         "CharDataMaster.tsv, row 3, column 2: \"キイロ\" names the picture \"キイロa\""},
        {"BCharDataMaster", 35, 1, "ミッシ", "BCharDataMaster.tsv, row 35, column 2"},
        {"AcceData", 2, 1, "rocks", "AcceData.tsv, row 2, column 2: \"rocks\" names the picture \"もようがえ_rocks\""},
    };
    for (const BadCell& fault : cases) {
        spoil(fault);
        EXPECT_THAT([&] { load().checkPictures(hasPicture); }, ThrowsMessage<FatalError>(HasSubstr(fault.message)));
    }
    // A fortune is pictured by its place in the table.
    restore();
    // Pictures count from 0, so row 13 asks for number 12. The added text is a row of its own only
    // because the shipped table ends with a line ending.
    writeFile(file("OmikujiData"), readFile(file("OmikujiData")) + "13\t1\tOne more\n");
    EXPECT_THAT([&] { load().checkPictures(hasPicture); },
                ThrowsMessage<FatalError>(HasSubstr("row 13, column 1: \"13\" names the picture \"Item1_12\"")));
}

TEST_F(MasterDataTest, QuotesACellWithItsUnprintableBytesEscaped) {
    // A backslash and a quote are escaped too, so that a quoted cell reads in one way only. Broken
    // UTF-8 is shown byte by byte, but a whole character that is escaped is shown by its number:
    // the bytes c2 85 become \x85. Printable characters such as the euro sign stay as they are.
    const struct {
        const char* cell;
        const char* quoted;
    } cases[]{
        {"1\x1b[2J", "\"1\\x1b[2J\""},
        {"2\x01\x7f\\", "\"2\\x01\\x7f\\\\\""},
        {"\xff\xc0\xaf", "\"\\xff\\xc0\\xaf\""}, // a byte no character starts with, and an overlong "/"
        {"\xe3\x81", "\"\\xe3\\x81\""},          // a character cut short
        {"\xed\xa0\x80\xf4\x90\x80\x80", "\"\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\""}, // a surrogate, beyond U+10FFFF
        {"\xc2\x85", "\"\\x85\""},                                                   // a control character of Latin-1
        {"say \"1\"", "\"say \\\"1\\\"\""}, // a quote that would end the quotation early
        {"1\u202e2", "\"1\\u202e2\""},      // a right-to-left override, which would reorder the line
        {"海\xe2\x82\xac", "\"海€\""},
    };
    for (const auto& each : cases) {
        restore();
        setCell("TankAbi", 1, 1, each.cell);
        // The whole message is compared, so nothing unescaped can hide in the rest of it.
        EXPECT_THAT([&] { load(); }, ThrowsMessage<FatalError>(StrEq(fmt::format(
                                         "CSV/TankAbi.tsv, row 1, column 2: {} is not a number.", each.quoted))));
        EXPECT_EQ(row({each.cell}).quoted(0), each.quoted);
    }
    // A tab or line ending would cut the cell in a file, so these can only be tested on a row made
    // by hand.
    EXPECT_EQ(row({"a\tb\r\n"}).quoted(0), "\"a\\tb\\r\\n\"");
}

TEST_F(MasterDataTest, IgnoresExtraRowsAndRefusesIdsOutsideATable) {
    // The table is read up to its fixed 1000 entries. A line after them is not even parsed, or
    // this one would stop the load.
    writeFile(file("FExp"), readFile(file("FExp")) + "not a row\n");
    // The second column chooses the kind of animal, which is why both rows can use the id 7. An
    // "@" in the description stands for a line break.
    writeFile(file("CollectionData"), "1\t0\t7\t1\t2\tFirst\tOne@two\n2\t1\t7\t1\t2\tSecond\tText\n");
    const MasterData data = load();
    EXPECT_EQ(data.fishingExpTable.size(), 1000);
    EXPECT_EQ(data.GetFishingNextExp(0), 0);
    EXPECT_EQ(data.collectionData.getNCharaData(7).description, "One\ntwo");
    EXPECT_EQ(data.collectionData.getBCharalData(7).engName, "Second");
    // An animal without a row of its own gets the first row.
    EXPECT_EQ(data.collectionData.getNCharaData(8).engName, "First");
    // Ids start at 1, so 0 is refused like a negative one. The index operator of these lists
    // checks its range, unlike that of a std::vector.
    for (const int id : {-1, 0, 201}) {
        EXPECT_THROW(data.GetCharaName(id), std::out_of_range);
        EXPECT_THROW(data.tankDataList[id], std::out_of_range);
    }
}

TEST(TableRowTest, ReadsPlainDecimalNumbersOnly) {
    EXPECT_EQ(row({" +12 "}).integer(0), 12);
    EXPECT_EQ(row({"-2.5e3"}).real(0), -2500.0);
    // strtod would accept "0x10", "nan" and "inf" and stop quietly at the comma of "1,5"; here
    // each is an error, as is a number too large for a double.
    for (const char* text : {"", " ", "1,5", "+-1", "0x10", "nan", "inf", "1e999", "3 4"})
        EXPECT_THROW(row({text}).real(0), FatalError) << text;
    // One more than the largest 32-bit int.
    EXPECT_THROW(row({"2147483648"}).integer(0), FatalError);
}

TEST(MasterRecords, ScaleAndClampTheirColumns) {
    const CharData animal(row({"1", "name", "Name", "0", "0.5", "1.2", "3", "2", "4", "5", "6", "7"}));
    EXPECT_EQ(animal.getPerformance(0), 0.0);
    // Level 1 gives the base times 1000 and each further level multiplies by the growth: 0.5 *
    // 1000 * 1.2 = 600.
    EXPECT_EQ(animal.getPerformance(2), 600.0);
    EXPECT_EQ(animal.getCost(-3), 0.0);
    // Level 150 counts as 100, which is 99 steps above level 1: 3 * 1000 * 2^99. Doubling is exact
    // in a double, so the values can be compared for equality.
    EXPECT_EQ(animal.getCost(150), 3000.0 * 0x1p99);
    EXPECT_THAT((std::array{animal._rank, animal.defaultTankID, animal.sizeType}), ElementsAre(4, 5, 6));

    const FStageData stage(row({"1", "Name", "1", "1", "2.5", "3", "0", "7", "-1", "0", "0", "0"}));
    // Places with 0 or less are skipped, so the list holds just the animals, in column order.
    EXPECT_THAT(stage.fishIndexes, ElementsAre(3, 7));
    EXPECT_EQ(stage.releaseCost, 2.5);
    // This cost is kept in thousands, while the stage's cost above is taken as written.
    EXPECT_EQ(BonusItemData(row({"1", "A", "", "1", "1", "10", "Text", "2.5"})).relCost, 2500.0);

    // Each column holds its own index, so a result tells which column was read.
    std::vector<std::string> columnNumbers;
    for (int column = 0; column <= 20; ++column)
        columnNumbers.push_back(std::to_string(column));
    const TankData tank(row(columnNumbers));
    // The first level is free and level 2 reads column 4, so level 10 reads column 12; level 11
    // stays at that last column.
    EXPECT_THAT((std::array{tank.GetCost(-1), tank.GetCost(1), tank.GetCost(2), tank.GetCost(11)}),
                ElementsAre(0, 0, 4, 12));
    const RankGradeUpCostData training(row(columnNumbers));
    EXPECT_THAT((std::array{training.GetCost(0), training.GetCost(2), training.GetCost(11)}), ElementsAre(1, 2, 10));
    const AchievementCountData targets(row(columnNumbers));
    // Past the last target the count is -1, while the bonus below stays at its last column.
    EXPECT_THAT((std::array{targets.GetCount(0), targets.GetCount(20), targets.GetCount(21)}), ElementsAre(1, 20, -1));
    EXPECT_EQ(AchievementBonusData(row(columnNumbers)).GetBonus(21), 20);

    EXPECT_EQ(AcceData(1, "kelp", " ", "Kelp", "Green", 0, 1).displayName(), "Kelp");
    EXPECT_EQ(AcceData(1, "kelp", "green", "Kelp", "Green", 0, 1).spriteName(), "もようがえ_kelp_green");
}

TEST(MasterRecords, AppearanceProfileFollowsTheLevelDifference) {
    // Seven equal rows whose columns hold their own index: a chance of 0.04 means that column 4
    // was read.
    const FishingPerData table(TableRows(7, row({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})));
    const struct {
        int stage, levelDiff, profile;
    } cases[]{{1, -5, 6}, {1, 9, 6}, {2, -5, 0}, {2, 0, 0}, {2, 1, 4}, {2, 2, 6}, {2, 3, 8}};
    // Stage 1 gives the same chances at every difference tried. In stage 2 a difference of 0 or
    // less gives no chance, and 1, 2 and 3 read columns 4, 6 and 8.
    for (const auto& each : cases)
        EXPECT_THAT(table.GetPerList(0, 7, each.stage, each.levelDiff), Each(each.profile / 100.0f));
    // With six animals instead of seven the last place gets nothing and the sixth gets double, so
    // the sum stays 7 * 0.04 = 0.28.
    EXPECT_THAT(table.GetPerList(0, 6, 2, 1), ElementsAre(0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.08f, 0.0f));

    EXPECT_EQ(table.GetPerStage(13, 5, 3), 2);
    EXPECT_EQ(table.GetPerStage(100, 6, 1), 8);
    EXPECT_EQ(table.GetPerStage(100, 7, 5), 9);
}

TEST_F(MasterDataTest, IncomeMultipliesLevelStockBonusTankAndGrade) {
    writeFile(file("TankAbi"), "1\t7\n2\t1\n3\t2\n4\t5\n5\t5\n6\t5\n7\t5\n8\t5\n9\t5\n10\t5\n");
    const MasterData data = load();
    const double level3 = data.charDatas.getData(11).getPerformance(3);
    // Tank level 4 brings the 5 from the table above. Of the two bonuses only the 1.1 enters the
    // product for this animal. The brackets follow the order of multiplication, which matters
    // because rounded doubles are compared for equality.
    EXPECT_EQ(data.getCharSpeed(11, 3, 6, 4, 99.0, 1.1, 2), data.GetGradeAbi(2, 2) * (5 * ((level3 * 6) * 1.1)));
    // A stock of 0 gives no income, and the tank level 99, far past the table's ten rows, does no
    // harm.
    EXPECT_EQ(data.getCharSpeed(11, 3, 0, 99, 1.0, 1.0, 1), 0.0);
    // Level 0 has no row and gives the neutral factor 1.
    EXPECT_EQ(data.GetTankAbi(0), 1.0);
    EXPECT_EQ(data.GetTankAbi(1), 7.0);
    EXPECT_EQ(data.GetTankNextAbiStr(1), "売上自動回収");
    EXPECT_EQ(data.GetTankNextAbiStr(3), "さらに売上 2 倍");
    // Level 10 is the last, so no ability follows it.
    EXPECT_EQ(data.GetTankNextAbiStr(10), "");
}

TEST_F(MasterDataTest, NamesPicturesRanksAndUnits) {
    const MasterData data = load();
    EXPECT_THAT(data.GetFishSpriteNames(19), ElementsAre("アオウミガメa", "アオウミガメb", "アオウミガメc"));
    EXPECT_THAT(data.GetBFishSpriteNames(28), ElementsAre("プリステラz", "プリステラ_ガチャ"));
    EXPECT_EQ(data.GetThemeName(1), "Default");
    EXPECT_EQ(data.GetBigThemeName(1), data.themeDatas[14].themeName);

    // Every id up to 10, negative ones included, has the lowest letter, and 11 begins the next.
    for (const auto& [id, letter] : {std::pair{-4, "f"}, {10, "f"}, {11, "e"}, {190, "xdx"}, {250, "sp"}})
        EXPECT_EQ(Pro::GetRankByType(id), letter);
    for (const auto& [stage, name] :
         {std::pair{29, "普通の海_昼"}, {2, "普通の海_夕"}, {0, "普通の海_夜"}, {25, "賑やかな川_昼"}})
        EXPECT_EQ(Pro::GetFStageImgName(stage), name);

    EXPECT_EQ(Pro::GetRichTextWithUnit("12.34A", "#F42867"), "12.34<color=#F42867>A</color>");
    EXPECT_EQ(Pro::GetRichTextWithUnit("1.00Zb", "#FCEE21"), "1.00<color=#FCEE21>Zb</color>");
    // A unit may have one letter or two, but a number must stand before it.
    EXPECT_THROW(Pro::GetRichTextWithUnit("A", "#F42867"), std::out_of_range);
}

TEST(ProTest, LoadsOnceAndDrawsSizesFromEndToEnd) {
    Engine game({.assetFolder = assetFolder()});
    const Pro& pro = Pro::Instance();
    const Handle<Pro> second = game.tree().root().addChild("Second").add<Pro>();
    // The second Pro loads no tables, and one step of the engine is enough to remove it, which
    // empties the handle.
    EXPECT_EQ(second->charDatas.getLimit(), 0);
    game.step();
    EXPECT_FALSE(second);

    std::set<int> sizes;
    // Both ends must turn up among the draws. If twelve sizes were equally likely, 200 draws would
    // miss a given one with a chance of (11/12)^200, about 3 in 100 million.
    for (int i = 0; i < 200; ++i)
        sizes.insert(pro.GetRandomFishSize(1));
    EXPECT_EQ(*sizes.begin(), pro.collectionData.getNCharaData(1).minSize);
    EXPECT_EQ(*sizes.rbegin(), pro.collectionData.getNCharaData(1).maxSize);
}

TEST(ProTest, LoginBonusesAndTankLabelsFollowTheStatus) {
    // Declared before the Engine, so it is destroyed after it and the folder outlasts everything
    // that may still write there.
    const TemporaryHome home;
    Engine game({.assetFolder = assetFolder()});
    SQLiteManager::build(game.tree().root());
    const StatusManager& status = StatusManager::Instance();

    // One small tank is open, so the present is 3 x 2 x 2.5 = 15 heart coins.
    std::vector<std::pair<int, int>> week;
    for (int day = 0; day <= 7; ++day) {
        const LogboData bonus = Pro::Instance().GetLogboData(day);
        week.emplace_back(bonus.type, bonus.iValue);
    }
    // Day 0 gives the same bonus as day 7, the end of the week.
    EXPECT_EQ(week, (decltype(week){{2, 3}, {1, 1}, {0, 6}, {1, 1}, {0, 6}, {1, 1}, {0, 6}, {2, 3}}));

    // Without a status there is no text, whatever the level.
    EXPECT_EQ(Pro::GetTankAbiString(4, nullptr), "");
    EXPECT_EQ(Pro::GetTankAbiString(1, &status), "初期状態");
    EXPECT_EQ(Pro::GetTankAbiString(2, &status), "売上自動回収");
    EXPECT_EQ(Pro::GetTankAbiString(4, &status), "売上速度 300%UP");
}

} // namespace
} // namespace kelp
