/*
 * Pins down the text helpers for money, names, numbers, times and lists with tables of input and
 * expected output. Except for the time test, which builds an engine to get a fixed clock, the
 * cases call free functions and share no state. Many rows sit on either side of a limit, so a
 * change in rounding, carrying or the handling of empty items shows up here.
 */
#include "frame/util.h"

#include "engine/engine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kelp {
namespace {

using namespace MyUtil;

TEST(Formats, MoneyIsCutOffAndCarriedIntoTheNextUnit) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // A stands for thousands and each further letter for a thousand times more, so Z is 1e78, Za
    // 1e81 and Zz 1e156. Digits are cut, not rounded (1239 gives 1.23A), but a lower group of 999
    // counts as full: in 998,999 it lifts 998 to 999, which carries again to 1.00B, while 999,000
    // has nothing to carry. Amounts past the last unit stay at 999.99Zz; negative ones and NaN
    // give zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00A"},           {9.99, "0.00A"},        {10, "0.01A"},          {500, "0.50A"},
        {998.9, "0.99A"},       {999, "1.00A"},         {1000, "1.00A"},        {1239, "1.23A"},
        {99'999, "100.00A"},    {123'456, "123.45A"},   {998'999, "1.00B"},     {999'000, "999.00A"},
        {999'998, "999.99A"},   {999'999, "1.00B"},     {1e6, "1.00B"},         {987'654'321'012, "987.65C"},
        {1e78, "1.00Z"},        {1e81, "1.00Za"},       {9.99e158, "999.00Zz"}, {9.999995e158, "999.99Zz"},
        {1e159, "999.99Zz"},    {infinity, "999.99Zz"}, {-5000, "0.00A"},       {-infinity, "0.00A"},
        {std::nan(""), "0.00A"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(getMoneyFormatL5(amount), text) << amount;

    const std::pair<double, const char*> threeDecimals[] = {
        {5, "0.005A"}, {1234, "1.234A"}, {1999, "2.000A"}, {998'999, "1.000B"}, {1e159, "999.999Zz"}};
    for (const auto& [amount, text] : threeDecimals)
        EXPECT_EQ(getMoneyFormat(amount), text) << amount;
}

TEST(Formats, NamesGetTheArticleThatEnglishGivesThem) {
    // The first letter alone does not settle the article (Ukulele, Hourglass, X-ray), nor does a
    // final s mark a plural: Discus takes one, Glass Floats does not.
    const std::pair<const char*, const char*> cases[] = {
        {"Blue Tang", "a Blue Tang"},
        {"Orca", "an Orca"},
        {"Emperor Penguin", "an Emperor Penguin"},
        {"Ice Cream Sundae", "an Ice Cream Sundae"},
        {"Umbrella Shell", "an Umbrella Shell"},
        {"Ukulele", "a Ukulele"},
        {"Unicornfish Party Hat", "a Unicornfish Party Hat"},
        {"X-ray Tetra", "an X-ray Tetra"},
        {"Hourglass", "an Hourglass"},
        {"Humphead Wrasse", "a Humphead Wrasse"},
        {"Yeti Crab", "a Yeti Crab"},
        {"Discus", "a Discus"},
        {"Harlequin Sweetlips", "a Harlequin Sweetlips"},
        {"Lori's Anthias", "a Lori's Anthias"},
        {"Glass Floats", "Glass Floats"},
        {"King Crab Mittens", "King Crab Mittens"},
        {"Antarctic Krill", "Antarctic Krill"},
    };
    for (const auto& [name, phrase] : cases)
        EXPECT_EQ(withArticle(name), phrase) << name;
}

TEST(Formats, NumbersCountdownsAndText) {
    EXPECT_EQ(numberFormat(999), "999");
    EXPECT_EQ(numberFormat(-100'000), "-100,000");
    EXPECT_EQ(numberFormat(1'000'000), "1,000,000");
    EXPECT_EQ(MSecToMMSS(59'999), "00:59");
    // Minutes are not folded into hours, so they can grow past two digits.
    EXPECT_EQ(MSecToMMSS(6'000'000), "100:00");
    EXPECT_EQ(MSecToMSS(61'000), "1:01");
    EXPECT_EQ(HanToZenNum("Day 70"), "Day ７０");
    // Tabs are not trimmed, so the leading one also protects what follows it.
    EXPECT_EQ(trim(" \r\n\ta b \n"), "\ta b");
    // A plain cast would cut this to -1.
    EXPECT_EQ(Int(-1.5f), -2);
    EXPECT_EQ(Int(" +12 "), 12);
    EXPECT_THROW(Int("1.5"), std::invalid_argument);
}

TEST(Formats, TimeCountsFromYearOne) {
    const Engine engine({.clock = [] { return 1'709'210'096'789; }}); // 2024-02-29 12:34:56.789
    // The Unix time of the clock plus the 62,135,596,800,000 ms between the start of year 1 and
    // 1970.
    EXPECT_EQ(GetMsec(), 63'844'806'896'789);
    const DateTime moment = GetDayByMsec(GetMsec());
    EXPECT_EQ(std::tuple(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second),
              std::tuple(2024, 2, 29, 12, 34, 56));
    EXPECT_EQ(GetDayByMsec(std::numeric_limits<std::int64_t>::max()).year, 9999);
    EXPECT_EQ(getElapsedTime(GetMsec() - 5), 5);
    EXPECT_EQ(getElapsedTime(GetMsec() + 5), 0);
    // A start of 0 means no elapsed time, not the whole span since year 1.
    EXPECT_EQ(getElapsedTime(0), 0);
}

TEST(Formats, ListsKeepTheirEmptyItems) {
    using Lists = std::vector<std::vector<int>>;
    EXPECT_EQ(StringToList(""), std::vector{0});
    // An empty item reads as 0, yet an empty list between two tabs, as below, stays empty.
    EXPECT_EQ(StringToList("1,,3"), (std::vector{1, 0, 3}));
    EXPECT_EQ(StringToListList("1,2\t\t3"), (Lists{{1, 2}, {}, {3}}));
    EXPECT_EQ(ListListToString(Lists{{1, 2}, {}, {3}}), "1,2\t\t3");
    EXPECT_EQ(ListToString(StringToBoolList("TRUE,,false")), "True,False,False");
    EXPECT_EQ(ListToString(StringToFloatList("0.25,1e10")), "0.25,1E+10");
    EXPECT_THROW(StringToList("1,x"), std::invalid_argument);
}

} // namespace
} // namespace kelp
