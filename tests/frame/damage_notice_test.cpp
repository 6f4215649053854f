#include "frame/damage_notice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelp {
namespace {

using testing::ElementsAreArray;

// One unit a character, so that a line's width is the number of its characters.
float characters(std::string_view text) {
    return float(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

TEST(DamageNotice, APathIsBrokenOnlyBetweenFoldersUnlessANameIsLongerThanALine) {
    struct Case {
        const char* path;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"/home/kim/save.db", 40, {"/home/kim/save.db"}},
        {"/home/kim/save.db", 17, {"/home/kim/save.db"}},
        {"/home/kim/save.db", 16, {"/home/kim/", "save.db"}},
        // Hyphens are no place to break.
        {"/home/kim/my-saves/save.db", 14, {"/home/kim/", "my-saves/", "save.db"}},
        {"/home/a-b-c-d-e/kelp-wick/save.db.damaged", 18, {"/home/a-b-c-d-e/", "kelp-wick/", "save.db.damaged"}},
        {"/home/a-b-c-d-e/kelp-wick/save.db.damaged", 26, {"/home/a-b-c-d-e/kelp-wick/", "save.db.damaged"}},
        // A name too long for a line is split, and what follows it goes on where it ends.
        {"/x/abcdefghijklmnop/y", 6, {"/x/", "abcdef", "ghijkl", "mnop/y"}},
        {"/abcdefgh", 4, {"/", "abcd", "efgh"}},
        // Not inside a character.
        {"/\xC3\xA9t\xC3\xA9-\xC3\xA9t\xC3\xA9/s", 3, {"/", "\xC3\xA9t\xC3\xA9", "-\xC3\xA9t", "\xC3\xA9/s"}},
        {"", 10, {}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(breakPath(each.path, each.width, characters), ElementsAreArray(each.lines))
            << each.path << " in " << each.width;
}

} // namespace
} // namespace kelp
