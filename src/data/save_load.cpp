#include "data/save_load.h"

#include "data/pro.h"
#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/save_value.h"
#include "data/save/sql_text.h"
#include "engine/core/log.h"
#include "frame/value_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace kelp {
namespace {

using Cause = SaveChange::Cause;
using Outcome = RowReading::Outcome;

// "a, b and c"
std::string joined(const std::vector<std::string>& parts) {
    if (parts.empty())
        return {};
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

[[noreturn]] void refuse(const MySQL& table, const std::string& key) {
    table.manager.refuse(fmt::format("is damaged at {:?}", key));
}

const RowRead* misreadRow(const MySQL& table, const std::string& key) {
    const auto found = table.misreadRows().find(key);
    return found == table.misreadRows().end() ? nullptr : &found->second;
}

bool isUnparsed(const MySQL& table, const std::string& key) {
    const RowRead* read = misreadRow(table, key);
    return read && read->outcome == Outcome::BadScalar;
}

bool holdsProgress(const MySQL& table) {
    const auto isOurs = [](const std::string& key) { return MyData::kindOfKey(key) != MyData::KeyKind::Foreign; };
    return std::ranges::any_of(table.data, isOurs, &SaveEntry::key);
}

bool saysSaved(const MySQL& table) {
    const auto ini = MyData::readInt(table.data, "ini");
    return ini && *ini != 0 && !isUnparsed(table, "ini");
}

// "ini" says that a save exists, and a new save is written over every key. So a table that holds progress holds a game
// whatever "ini" holds there, 0, a value that cannot be read or nothing, and the load takes it as 1.
bool isNewSave(const MySQL& table) {
    if (saysSaved(table))
        return false;
    if (holdsProgress(table)) {
        // Its row is gone, and what it held with it.
        if (!table.data.contains("ini") && table.fileCheck().keysOnlyInIndex.contains("ini"))
            refuse(table, "ini");
        return false;
    }
    // The rows of a damaged file that hold no game are what the damage left of one.
    if (table.fileCheck().isDamaged())
        table.manager.refuse("cannot be used (it is damaged, and the game is gone from its table)");
    return true;
}

// The text of element `index` of a stored list, or of the entry under that number of an earlier edition's array;
// nothing where it is missing.
std::optional<std::string> elementText(const SaveValue* value, std::size_t index) {
    if (!value)
        return std::nullopt;
    if (const auto* array = value->as<SaveDictionary>()) {
        const SaveValue* entry = array->find(std::to_string(index));
        return entry ? scalarText(*entry) : std::nullopt;
    }
    return std::visit(
        [&]<class T>(const T& held) -> std::optional<std::string> {
            if constexpr (requires { held[index]->size(); }) {
                return std::nullopt; // a list of lists, which no field of the record is
            } else if constexpr (requires { *held[index]; }) {
                if (index < held.size() && held[index])
                    return valueToText(*held[index]);
            }
            return std::nullopt;
        },
        value->variant());
}

std::size_t lengthOf(const SaveValue* value) {
    if (!value)
        return 0;
    return std::visit(
        []<class T>(const T& held) -> std::size_t {
            if constexpr (requires { held.size(); } && !std::is_same_v<T, std::string>)
                return held.size();
            else
                return 0;
        },
        value->variant());
}

std::optional<long double> numberIn(const std::optional<std::string>& text) {
    return text ? valueFromText<double>(*text) : std::nullopt;
}

// The changes of one load, each (key, element) once, but for settling: the first cause found for it is the one that
// tells what happened.
class Changes {
public:
    explicit Changes(const MySQL& table) : table(table) {}

    // Settling may change what an earlier step reset, and is then told beside it.
    void add(const std::string& key, std::optional<std::size_t> element, Cause cause) {
        if (std::ranges::none_of(changes, [&](const SaveChange& change) {
                return change.key == key && change.element == element &&
                       (cause != Cause::Settled || change.cause == Cause::Settled);
            }))
            changes.push_back({key, element, {}, {}, cause});
    }
    bool hasAny(const std::string& key) const {
        return std::ranges::any_of(changes, [&](const SaveChange& change) { return change.key == key; });
    }

    // What the file held is read from the table, and what the save holds now from `after`.
    std::vector<SaveChange> finish(const SaveDictionary& after) && {
        for (SaveChange& change : changes) {
            const SaveValue* was = table.data.find(change.key);
            const SaveValue* is = after.find(change.key);
            if (change.element) {
                change.held = elementText(was, *change.element);
                change.now = elementText(is, *change.element);
                continue;
            }
            if (const RowRead* read = misreadRow(table, change.key); read && read->outcome != Outcome::Read)
                change.held = read->row.value;
            else if (was)
                change.held = scalarText(*was);
            if (is)
                change.now = scalarText(*is);
        }
        return std::move(changes);
    }

private:
    const MySQL& table;
    std::vector<SaveChange> changes;
};

// Every element in which two records' lists differ, as the keys of their fields.
void addDifferences(Changes& changes, const MyData& before, const MyData& after, Cause cause) {
    SaveDictionary was;
    SaveDictionary is;
    before.ToSO(was);
    after.ToSO(is);
    for (const SaveEntry& entry : is) {
        if (MyData::kindOfKey(entry.key) != MyData::KeyKind::List)
            continue;
        const SaveValue* old = was.find(entry.key);
        const std::size_t length = std::max(lengthOf(old), lengthOf(&entry.value));
        for (std::size_t i = 0; i < length; ++i)
            if (elementText(old, i) != elementText(&entry.value, i))
                changes.add(entry.key, i, cause);
    }
}

// What became of a whole value, for the log.
std::string fateOf(const SaveChange& change) {
    const std::string now = change.now.value_or("nothing");
    const std::string held = shownInMessage(change.held.value_or(""));
    switch (change.cause) {
    case Cause::Retyped:
        return "is stored under a type code that the game never writes for it, and reads as it stands under its own";
    case Cause::OutOfRange:
        if (change.key == "ini")
            return fmt::format("holds {}, although the save holds a game, and counts as {}", held, now);
        return fmt::format("holds {}, which play never gives it, and now holds {}", held, now);
    default:
        if (change.key == "ini" && !change.held)
            return fmt::format("is missing, although the save holds a game, and counts as {}", now);
        if (MyData::kindOfKey(change.key) == MyData::KeyKind::List)
            return "is missing or cannot be read as a whole, and is reset as in a new game";
        return fmt::format("cannot be read{}, and now holds {}", change.held ? " (" + held + ")" : "", now);
    }
}

// "element 3", "elements 3, 5 and 7", or "elements 51 to 100" for a run.
std::string elementsNamed(std::vector<std::size_t> indexes) {
    std::ranges::sort(indexes);
    if (indexes.size() == 1)
        return fmt::format("element {}", indexes.front());
    const bool isRun = indexes.back() - indexes.front() + 1 == indexes.size();
    if (isRun && indexes.size() > 2)
        return fmt::format("elements {} to {}", indexes.front(), indexes.back());
    std::vector<std::string> named;
    for (const std::size_t index : indexes)
        named.push_back(std::to_string(index));
    return "elements " + joined(named);
}

// What became of the elements of a list, by cause, for the log.
std::string fateOfElements(const std::vector<const SaveChange*>& changes) {
    std::vector<std::string> told;
    for (const Cause cause : {Cause::Unreadable, Cause::OutOfRange, Cause::Fitted, Cause::Settled}) {
        std::vector<std::size_t> indexes;
        std::vector<std::string> capped; // elements above the top, which now hold it
        std::size_t cut = 0;
        const std::optional<int> top = MyData::topOf(changes.front()->key);
        for (const SaveChange* change : changes) {
            if (!change->element || change->cause != cause)
                continue;
            if (!change->now)
                ++cut;
            else if (cause == Cause::OutOfRange && top && numberIn(change->now) == *top)
                capped.push_back(fmt::format("{} from {}", *change->element, shownInMessage(*change->held)));
            else
                indexes.push_back(*change->element);
        }
        if (cut > 0)
            told.push_back(
                fmt::format("holds {} more element{} than the game writes, which are cut", cut, cut == 1 ? "" : "s"));
        if (!capped.empty())
            told.push_back(fmt::format("has {} above the top, now at the top of {} ({})",
                                       capped.size() == 1 ? "an element" : "elements", *top, joined(capped)));
        if (indexes.empty())
            continue;
        const std::string named = elementsNamed(indexes);
        switch (cause) {
        case Cause::Unreadable:
            told.push_back(fmt::format("has {} that cannot be read, reset as in a new game", named));
            break;
        case Cause::OutOfRange:
            told.push_back(fmt::format("has {} outside what play gives, reset as in a new game", named));
            break;
        case Cause::Fitted: told.push_back(fmt::format("lacks {}, filled in as in a new game", named)); break;
        default:
            told.push_back(fmt::format("has {} put right where it would contradict values that were missing or could "
                                       "not be read",
                                       named));
            break;
        }
    }
    return told.empty() ? "" : joined(told);
}

} // namespace

bool LoadedSave::isRepaired() const {
    return std::ranges::any_of(changes, &SaveChange::isRepair);
}

bool LoadedSave::isMigrated(std::string_view key) const {
    return std::ranges::any_of(
        changes, [&](const SaveChange& change) { return change.cause == Cause::Migrated && change.key == key; });
}

LoadedSave loadSave(const MySQL& table, std::int64_t now) {
    LoadedSave loaded;
    SaveDictionary data = table.data;
    if (isNewSave(table)) {
        loaded.isNewSave = true;
        MyData::NewSave(now).writeAsNewSave(data, {"openningPlayFlg", "isShowAvail"});
    }
    Changes changes(table);
    const std::set<std::string>& onlyInIndex = table.fileCheck().keysOnlyInIndex;

    // "ini" in a save that holds a game, and the keys that later versions added.
    if (!loaded.isNewSave && !saysSaved(table))
        changes.add("ini", std::nullopt, MyData::readInt(data, "ini") ? Cause::OutOfRange : Cause::Unreadable);
    for (const std::string& key : onlyInIndex)
        if (!data.contains(key)) {
            const MyData::KeyKind kind = MyData::kindOfKey(key);
            if (kind == MyData::KeyKind::List)
                refuse(table, key);
            if (kind == MyData::KeyKind::Scalar)
                changes.add(key, std::nullopt, Cause::Unreadable);
        }
    for (const auto& [key, read] : table.misreadRows())
        if (read.outcome == Outcome::BadScalar)
            changes.add(key, std::nullopt, Cause::Unreadable);
    // A row that reads neither under its code nor under its key's own leaves the key out, and a new game's value takes
    // its place. The game writes no value of the record as a missing one.
    for (const auto& [key, read] : table.misreadRows())
        if (read.outcome == Outcome::UnknownType && MyData::kindOfKey(key) != MyData::KeyKind::Foreign)
            changes.add(key, std::nullopt, Cause::Unreadable);
    // Before the back-fills: a value that a later version added may stand under a damaged code.
    for (const auto& [key, read] : table.misreadRows())
        if (read.isRetyped && !loaded.isNewSave)
            changes.add(key, std::nullopt, Cause::Retyped);
    for (const auto& [key, value] : MyData::BACK_FILLS) {
        const std::string name = key;
        // A 0 that stays 0 is no change.
        const std::optional<int> held = MyData::readInt(data, name);
        if (held.value_or(0) != 0 || (held == value && !isUnparsed(table, name)))
            continue;
        if (data.contains(name) && !data[name].isMissing() && !MyData::readInt(data, name))
            changes.add(name, std::nullopt, Cause::OutOfRange);
        changes.add(name, std::nullopt, Cause::BackFilled);
        data[name] = value;
    }
    // A save from before the accessories has none. The game writes their states with the slots worn, so a save that
    // holds a slot has lost its states: the new game's take their place, and settling obtains what is worn.
    constexpr const char* SLOTS[] = {"acce1Type", "acce2Type", "acce3Type"};
    const auto isHeld = [&](const char* key) {
        const SaveValue* value = data.find(key);
        return value && !value->isMissing();
    };
    if (!isHeld("acceStats") && std::ranges::any_of(SLOTS, isHeld)) {
        changes.add("acceStats", std::nullopt, Cause::Unreadable);
    } else if (!isHeld("acceStats")) {
        const std::vector<int> states = MyData::NewSave(now).acceStats;
        data["acceStats"] = SaveList<int>(states.begin(), states.end());
        changes.add("acceStats", std::nullopt, Cause::BackFilled);
        for (const char* slot : SLOTS) {
            data[slot] = 0;
            changes.add(slot, std::nullopt, Cause::BackFilled);
        }
    }

    MyData& record = loaded.record;
    const MyData::Misfits misfits = record.Load(data);
    if (!misfits.lists.empty())
        refuse(table, misfits.lists.front());
    for (const std::string& key : misfits.scalars)
        changes.add(key, std::nullopt, isUnparsed(table, key) ? Cause::Unreadable : Cause::OutOfRange);
    loaded.stored = misfits.stored;
    record.fitLists(now);
    // The level selects a row of the experience table; Load() has bounded a stored one, but the key may be missing.
    record.fishingLevel = std::max(record.fishingLevel, 1);
    SaveDictionary fitted;
    record.ToSO(fitted);
    for (const std::string& key : misfits.elements) {
        const MyData::StoredList& stored = misfits.stored.at(key);
        for (const std::size_t index : stored.reset)
            changes.add(key, index, elementText(table.data.find(key), index) ? Cause::OutOfRange : Cause::Unreadable);
        const std::size_t length = lengthOf(fitted.find(key));
        if (stored.isArray || MyData::isEarlierLength(key, stored.length) || stored.length == length)
            continue;
        for (std::size_t index = std::min(stored.length, length); index < std::max(stored.length, length); ++index)
            changes.add(key, index, Cause::Fitted);
    }
    for (const auto& [key, read] : table.misreadRows())
        if (read.outcome == Outcome::DamagedList && MyData::kindOfKey(key) == MyData::KeyKind::List &&
            !changes.hasAny(key))
            changes.add(key, std::nullopt, Cause::Unreadable);

    // Each migration keeps only the first elements of a list of an earlier layout. A save from before a list existed
    // has the earlier layout too, and so has a shorter array of the earlier edition.
    const auto isEarlier = [&](const std::string& key, std::size_t size) {
        const auto stored = loaded.stored.find(key);
        if (stored == loaded.stored.end())
            return true;
        const auto& [length, reset, isArray] = stored->second;
        return MyData::isEarlierLength(key, length) || (isArray && length < size);
    };
    bool isTankMigration = false;
    const auto migrate = [&]<class T>(const std::string& key, std::vector<T>& list, std::size_t kept, std::size_t size,
                                      std::type_identity_t<T> added) {
        if (!isEarlier(key, size))
            return;
        list.resize(kept);
        list.resize(size, added);
        changes.add(key, std::nullopt, Cause::Migrated);
        isTankMigration = isTankMigration || key == "tankLevels";
    };
    migrate("tankLevels", record.tankLevels, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, -1);
    migrate("tankCleanTimes", record.tankCleanTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankCleanedTimes", record.tankCleanedTimes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankThemes", record.tankThemes, MyData::EARLIER_LIST_SIZE, Pro::TANK_NUM + 1, 0);
    migrate("tankThemesAvail", record.tankThemesAvail, MyData::EARLIER_THEME_LIST_SIZE, MyData::THEME_NUM + 1, -1);
    migrate("bonusItemStats", record.bonusItemStats, MyData::EARLIER_LIST_SIZE, Pro::BONUS_ITEM_NUM + 1, -1);
    if (isTankMigration)
        record.fishingStageStat.at(17) = static_cast<int>(Pro::FSTAGE_STAT::UNRELEASED);

    // Before any save, so that none holds what a reset set against the rest.
    const MyData unsettled = record;
    record.settleResets(loaded.stored, now);
    if (!loaded.isNewSave)
        addDifferences(changes, unsettled, record, Cause::Settled);

    SaveDictionary after = std::move(data);
    record.ToSO(after);
    loaded.changes = loaded.isNewSave ? std::vector<SaveChange>{} : std::move(changes).finish(after);
    return loaded;
}

void logRepairs(const LoadedSave& loaded, const std::filesystem::path& save, const std::filesystem::path& copy) {
    std::map<std::string, std::vector<const SaveChange*>> byKey;
    for (const SaveChange& change : loaded.changes)
        if (change.isRepair())
            byKey[change.key].push_back(&change);
    for (const auto& [key, changes] : byKey) {
        std::vector<std::string> told;
        for (const SaveChange* change : changes)
            if (!change->element)
                told.push_back(fateOf(*change));
        if (const std::string elements = fateOfElements(changes); !elements.empty())
            told.push_back(elements);
        logError("{:?} in the save {} {}; the file as it was is kept as {}.", key, save.string(), joined(told),
                 copy.string());
    }
}

SaveResets SaveResets::of(const std::vector<SaveChange>& changes, std::filesystem::path copy, bool isWrittenAnew) {
    SaveResets resets{{}, std::move(copy), isWrittenAnew, {}};
    for (const SaveChange& change : changes)
        if (change.isRepair() && change.cause != Cause::Retyped)
            resets.keys.insert(change.key);
    for (const SaveChange& change : changes)
        if (change.cause == Cause::Retyped && !resets.keys.contains(change.key))
            resets.recovered.insert(change.key);
    return resets;
}

} // namespace kelp
