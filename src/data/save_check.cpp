#include "data/save_check.h"

#include "data/pro.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save_record.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace kelp {
namespace {

// The values whose loss a player would notice, by the names that the screens give them.
constexpr std::pair<std::string_view, std::string_view> PLAYER_NAMES[] = {
    {"money", "money"},
    {"smoney", "heart coins"},
    {"chicket", "capsule tickets"},
    {"gem", "gems"},
    {"rodCnt", "rods"},
    {"spRodCnt", "golden rods"},
    {"rodCoolTime", "the wait for new rods"},
    {"fishingLevel", "the fishing level"},
    {"fishingExp", "the fishing experience"},
    {"gachaCnt", "mini capsule plays"},
    {"charstocks", "the stock of some animals"},
    {"bCharstocks", "the stock of some main-tank animals"},
    {"charsteps", "the levels of some animals"},
    {"rankGradeList", "the training of some ranks"},
    {"fishSetTankIDs", "the tanks of some animals"},
    {"tankLevels", "the levels of some tanks"},
};

std::string capitalised(std::string_view name) {
    std::string text(name);
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

// "a, b and c"
std::string joined(const std::vector<std::string>& parts) {
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// "money, gems and 2 other values"
std::string listOfNames(const std::set<std::string>& keys) {
    std::vector<std::string> named;
    for (const auto& [key, name] : PLAYER_NAMES)
        if (keys.contains(std::string(key)))
            named.emplace_back(name);
    if (const std::size_t others = keys.size() - named.size(); others > 0)
        named.push_back(fmt::format("{} {}value{}", others, named.empty() ? "" : "other ", others == 1 ? "" : "s"));
    return joined(named);
}

[[noreturn]] void refuse(const MySQL& table, const std::string& key) {
    table.manager.refuse(fmt::format("is damaged at {:?}", key));
}

bool holdsProgress(const MySQL& table) {
    const auto isOurs = [](const std::string& key) { return MyData::kindOfKey(key) != MyData::KeyKind::Foreign; };
    return std::ranges::any_of(table.data, isOurs, &SaveEntry::key);
}

bool saysSaved(const MySQL& table) {
    const auto ini = MyData::readInt(table.data, "ini");
    return ini && *ini != 0 && !table.unparsedKeys.contains("ini");
}

// "ini" says that a save exists, and a new save is written over every key. So a table that holds progress holds a game
// whatever "ini" holds there, 0, a value that cannot be read or nothing, and the load takes it as 1.
bool isNewSave(const MySQL& table) {
    if (saysSaved(table))
        return false;
    if (holdsProgress(table)) {
        // Its row is gone, and what it held with it.
        if (!table.data.contains("ini") && table.manager.keysOnlyInIndex().contains("ini"))
            refuse(table, "ini");
        return false;
    }
    // The rows of a damaged file that hold no game are what the damage left of one.
    if (table.manager.isWrittenAnew())
        table.manager.refuse("cannot be used (it is damaged, and the game is gone from its table)");
    return true;
}

// What a scalar holds once the launch has found it lost: what a back-fill gives it, or 0. Nothing for one that is now
// as in a new game.
std::optional<int> heldWhenLost(const std::string& key) {
    if (const auto filled = MyData::backFillOf(key))
        return filled;
    return MyData::isZeroWhenUnreadable(key) ? std::optional(0) : std::nullopt;
}

// How the log tells what became of a lost value.
std::string fateOf(const MySQL& table, const std::string& key) {
    if (key == "ini" && !table.unparsedKeys.contains(key)) {
        const char* held = "cannot be read";
        if (!table.data.contains(key))
            held = "is missing";
        else if (MyData::readInt(table.data, key))
            held = "is 0";
        return fmt::format("{}, although the save holds a game, and counts as 1", held);
    }
    if (const auto held = heldWhenLost(key))
        return fmt::format("cannot be read and counts as {}", *held);
    return "holds a value that cannot be read, which is now as in a new game";
}

// Adds the scalars and lists that are lost in part to `lostKeys`, and the lists whose new game's values would
// contradict the rest of the save to `shortKeys`.
void checkRecord(const MySQL& table, std::set<std::string>& lostKeys, std::set<std::string>& shortKeys) {
    MyData record;
    const MyData::Misfits misfits = record.Load(table.data);
    if (!misfits.lists.empty())
        refuse(table, misfits.lists.front());
    lostKeys.insert(misfits.scalars.begin(), misfits.scalars.end());
    lostKeys.insert(misfits.elements.begin(), misfits.elements.end());
    for (const std::string& key : table.damagedListKeys)
        if (MyData::kindOfKey(key) == MyData::KeyKind::List)
            lostKeys.insert(key);

    // A key that only the index of a damaged file still holds has lost its row.
    std::set<std::string> unreadable;
    for (const std::string& key : table.manager.keysOnlyInIndex())
        if (!table.data.contains(key))
            unreadable.insert(key);
    for (const std::string& key : unreadable) {
        const MyData::KeyKind kind = MyData::kindOfKey(key);
        if (kind == MyData::KeyKind::List)
            refuse(table, key);
        if (kind == MyData::KeyKind::Scalar)
            lostKeys.insert(key);
    }

    // The launch gives the elements that it cannot keep a new save's values, which may contradict the rest of the
    // save, as an owned animal in no tank does; it puts them right, and the player is told so.
    MyData launched = record;
    launched.fitLists(0);
    for (const std::string& key : launched.settleResets(misfits.stored, 0))
        shortKeys.insert(key);
}

} // namespace

std::string SaveResets::headline() const {
    return keys.empty() ? "The save was damaged" : "Some of the save could not be read";
}

std::string SaveResets::description() const {
    std::map<int, std::set<std::string>> setTo;
    std::set<std::string> restarted;
    for (const std::string& key : keys) {
        if (const auto held = heldWhenLost(key))
            setTo[*held].insert(key);
        else
            restarted.insert(key);
    }

    std::vector<std::string> done;
    if (isWrittenAnew)
        done.emplace_back("copied the values of the damaged save into a new file");
    if (!recovered.empty())
        done.push_back(fmt::format("recovered {} from {}", listOfNames(recovered),
                                   recovered.size() == 1 ? "a damaged entry" : "damaged entries"));
    for (const auto& [held, set] : setTo)
        done.push_back(fmt::format("set {} to {}", listOfNames(set), held));
    if (!restarted.empty())
        done.push_back("reset " + listOfNames(restarted));
    if (done.empty())
        return {};
    return fmt::format("The game has {}; the save as it was is kept as {}.", joined(done), copy.string());
}

std::vector<std::string> SaveResets::lines() const {
    constexpr std::size_t mostNamed = 5;
    std::set<std::string> told = keys;
    told.insert(recovered.begin(), recovered.end());
    std::vector<std::string> lines;
    for (const auto& [key, name] : PLAYER_NAMES)
        if (told.contains(std::string(key)))
            lines.push_back(capitalised(name));
    const bool hasRecords = told.size() > lines.size();
    if (lines.size() > mostNamed) {
        const std::size_t more = lines.size() - mostNamed;
        lines.resize(mostNamed);
        lines.push_back(fmt::format("and {} more", more));
    }
    if (hasRecords)
        lines.emplace_back(lines.empty() ? "Some of the game's own records" : "and some of the game's own records");
    return lines;
}

bool checkStoredSave(const MySQL& table, SaveResets& resets) {
    const bool holdsGame = !isNewSave(table);
    std::set<std::string> lostKeys = table.unparsedKeys;
    std::set<std::string> shortKeys;
    if (holdsGame) {
        if (!saysSaved(table))
            lostKeys.insert("ini");
        checkRecord(table, lostKeys, shortKeys);
    } else {
        lostKeys.erase("ini"); // a new game is written over the rest
    }
    std::set<std::string> recovered;
    if (holdsGame)
        for (const std::string& key : table.retypedKeys)
            if (!lostKeys.contains(key) && !shortKeys.contains(key))
                recovered.insert(key);

    const bool isWrittenAnew = table.manager.isWrittenAnew();
    if (!lostKeys.empty() || !shortKeys.empty() || !recovered.empty() || isWrittenAnew) {
        const auto copy = table.manager.keepCopy();
        const std::string file = table.manager.file().string();
        for (const std::string& key : lostKeys)
            logError("{:?} in the save {} {}; the file as it was is kept as {}.", key, file, fateOf(table, key),
                     copy.string());
        for (const std::string& key : shortKeys)
            if (!lostKeys.contains(key))
                logError("{:?} in the save {} has been put right where it would contradict values that were missing or "
                         "could not be read; the file as it was is kept as {}.",
                         key, file, copy.string());
        for (const std::string& key : recovered)
            logError("{:?} in the save {} is stored under a type code that the game never writes for it, and reads as "
                     "it stands under its own; the file as it was is kept as {}.",
                     key, file, copy.string());
        lostKeys.merge(shortKeys);
        resets = {std::move(lostKeys), copy, isWrittenAnew, std::move(recovered)};
    }
    table.manager.placeFileWrittenAnew();
    return holdsGame;
}

} // namespace kelp
