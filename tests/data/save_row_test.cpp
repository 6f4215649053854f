/*
 * Checks how saved values turn into text and back: tables of cases pass through valueToRecord,
 * which gives a row its type code and text, and recordToValue, which returns a value with an
 * outcome. One test starts from values, one from hand-made text, and one from text elements that
 * hold the separators themselves. The last test is apart from these and checks the member order of
 * MyDynamicObject.
 */
#include "data/save/save_row.h"

#include "data/save/dynamic_object.h"

#include <gtest/gtest.h>

namespace kelp {
namespace {

using namespace std::string_literals;
using Outcome = RowReading::Outcome;
// Serves both as the null text of a row and as a missing element of a list.
constexpr auto missing = std::nullopt;

SaveValue dictionary(std::initializer_list<SaveEntry> entries) {
    SaveDictionary result;
    for (const auto& [key, value] : entries)
        result[key] = value;
    return result;
}

TEST(SaveRow, ValuesAreWrittenAndReadBack) {
    // Doubles keep 15 significant digits and floats 7, so 0.1 + 0.2 reads back as 0.3. Scalars in
    // a dictionary come back as text: 2 as "2", and a missing value as "null". Outer keys are
    // written sorted without regard to case, a before B.
    const struct {
        SaveValue value;
        const char* type;
        const char* text;
        std::optional<SaveValue> readsAs; // if not as itself
    } cases[] = {
        {5, "PI", "5"},
        {std::int64_t{-3}, "PL", "-3"},
        {4'000'000'000u, "PUI", "4000000000"},
        {true, "PB", "True"},
        {"a b"s, "PS", "a b"},
        {1e20, "PD", "1E+20"},
        {0.00000015, "PD", "1.5E-07"},
        {0.0001, "PD", "0.0001"},
        {2.0 / 3, "PD", "0.666666666666667", 0.666666666666667},
        {0.1 + 0.2, "PD", "0.3", 0.3},
        {1.0f / 3, "PF", "0.3333333", 0.3333333f},
        {SaveList<int>{3, 0, -1}, "VI", "3\n0\n-1\n"},
        {SaveList<std::int64_t>{}, "VL", ""},
        {SaveList<float>{1.5f}, "VN", "1.5\n"},
        {SaveList<std::string>{"a", missing, ""}, "VS", "a\nnull\n\n"},
        {SaveList2D<int>{SaveList<int>{1, 2}, SaveList<int>{}, SaveList<int>{5}}, "VVI", "1\t2\t\n\n5\t\n"},
        {SaveList2D<bool>{missing}, "VVB", "null\n", SaveList2D<bool>{SaveList<bool>{}}},
        {dictionary({{"B", 2}, {"a", "x"s}, {"c", {}}}), "A", "&key1=a&value=x\n&key1=B&value=2\n&key1=c&value=null\n",
         dictionary({{"a", "x"s}, {"B", "2"s}, {"c", "null"s}})},
        {dictionary({{"m", "3"s}, {"k", dictionary({{"y", "1"s}, {"x", "2"s}})}}), "AA",
         "&key1=k&key2=y&value=1\t&key1=k&key2=x&value=2\t\n&key1=m&value=3\n"},
        {{}, "P", "null"},
        {SaveList<double>{1.0}, "VD", "1\n", SaveValue{}},
    };
    for (const auto& each : cases) {
        const etc_data row = valueToRecord("k", each.value);
        EXPECT_EQ(row.type, each.type);
        EXPECT_EQ(row.value, std::string(each.text));
        // Only the value is compared, not the outcome. The SaveValue{} of the "VD" case is an
        // expectation that is present, so value_or does not fall back to the list that was
        // written.
        EXPECT_TRUE(recordToValue(row).value == each.readsAs.value_or(each.value)) << each.type << each.text;
    }
}

TEST(SaveRow, TextThatWeWouldNotHaveWritten) {
    // An unreadable scalar gives its type's zero, as 2147483648 does, one past the largest int. In
    // "1\tx\t\n2\t3\n4" the x is no number, 3 lacks its tab and 4 its line break, so two elements
    // and the whole third list are missing. A dictionary drops its unfinished entry instead.
    const struct {
        const char* type;
        std::optional<std::string> text;
        Outcome outcome;
        SaveValue value;
    } cases[] = {
        {"PI", " +7 ", Outcome::Read, 7},
        {"PD", "1,234.5", Outcome::Read, 1234.5},
        {"PB", " tRUE", Outcome::Read, true},
        {"PS", missing, Outcome::Read, {}},
        {"A", "loose\n&key1=a&value=b&c\n", Outcome::Read, dictionary({{"0", "loose"s}, {"a", "b"s}})},
        {"PI", "2147483648", Outcome::BadScalar, 0},
        {"PL", "1.5", Outcome::BadScalar, std::int64_t{0}},
        {"PD", missing, Outcome::BadScalar, 0.0},
        // What cannot be read is missing, and so is an element that has lost the line break or tab that ended it.
        {"VI", "4\nnull\n7x\n", Outcome::DamagedList, SaveList<int>{4, {}, {}}},
        {"VI", "1\r\n2", Outcome::DamagedList, SaveList<int>{1, {}}},
        {"VS", "a\nb", Outcome::DamagedList, SaveList<std::string>{"a", {}}},
        {"VVI", "1\tx\t\n2\t3\n4", Outcome::DamagedList,
         SaveList2D<int>{SaveList<int>{1, {}}, SaveList<int>{2, {}}, {}}},
        {"A", "&key1=a&value=b\n&key1=c", Outcome::DamagedList, dictionary({{"a", "b"s}})},
        {"VS", missing, Outcome::DamagedList, SaveList<std::string>{}},
        {"VS", "a\r\nb\r\r\nc\x10z\x10\n", Outcome::Read, SaveList<std::string>{"a", "b\r", "c\x10z\x10"}},
        {"pi", "1", Outcome::UnknownType, {}},
    };
    for (const auto& each : cases) {
        // The row takes its text before its type, the reverse of the table's columns.
        const RowReading reading = recordToValue({"k", each.text, each.type});
        EXPECT_TRUE(reading.outcome == each.outcome && reading.value == each.value)
            << each.type << each.text.value_or("(null)");
    }
}

// Whatever a text element holds, it comes back as it was, and text without line ends is written as it stands.
TEST(SaveRow, TextElementsComeBackWhole) {
    // A line end inside an element is written as \x10 and a letter, n or r, so \x10 itself must
    // survive too. The literal split before "e" keeps that letter out of the hex escape.
    const struct {
        SaveList<std::string> elements;
        const char* text; // if the text is not the elements'
    } cases[] = {
        {{"h\r"}, "h\x10r\n"},
        {{"a\nb", "c"}, "a\x10nb\nc\n"},
        {{"\r\n", "\r", "\n\n"}},
        {{"x\ty", "\x10", "\x10n", "\x10\x10r",
          "\x10"
          "e"}},
        {{"null ", "", "\t\t"}, "null \n\n\t\t\n"},
        {{"\xe9\x80\xb2\t\xe7\x9b\xae", "\xff\r\x10"}},
    };
    for (const auto& each : cases) {
        const etc_data row = valueToRecord("k", each.elements);
        if (each.text)
            EXPECT_EQ(row.value, std::string(each.text));
        EXPECT_TRUE(recordToValue(row).value == SaveValue(each.elements)) << *row.value;

        // In a list of lists a tab ends each element, so tabs inside the text must not split it.
        const SaveList2D<std::string> lists{each.elements, SaveList<std::string>{"\t"}};
        EXPECT_TRUE(recordToValue(valueToRecord("k", lists)).value == SaveValue(lists)) << *row.value;
    }
}

TEST(DynamicObject, KeepsItsMembersInOrderThroughADeletion) {
    auto bag = MyDynamicObject::Create();
    // Added in reverse alphabetical order, so that sorted keys would fail the last check.
    bag.set("c", 1);
    bag.set("b", 2);
    bag.set("a", 3);
    EXPECT_TRUE(bag.deleteMember("c"));
    EXPECT_FALSE(bag.deleteMember("c"));
    EXPECT_TRUE(bag.get("c").isMissing());
    EXPECT_TRUE(bag.get("a") == SaveValue(3));
    EXPECT_EQ(bag.Keys(), (std::vector{"b"s, "a"s}));
}

} // namespace
} // namespace kelp
