/*
 * Turns the repairs of a loaded save into the few lines that a player reads, and keeps those lines
 * in a small text file. RepairNotice::of() words each repair through lineFor(), which finds
 * scalars and whole lists in two tables and words list elements by their index, then sorts,
 * shortens and closes the result. write() and read() are two halves of one format, so a change to
 * either needs the same change in the other. To carry on a notice that is still open, read it and
 * pass it to takeIn() before write() replaces its file.
 */
#include "data/save_notice.h"

#include "data/pro.h"
#include "data/save/durable_copy.h"
#include "data/save/unfinished_file.h"
#include "engine/core/file_bytes.h"
#include "frame/util.h"
#include "frame/value_text.h"
#include "platform/folders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kelp {
namespace {

using Cause = SaveChange::Cause;

// The values whose loss a player would notice, by the names that the screens give them.
constexpr std::pair<std::string_view, std::string_view> SCALARS[] = {
    {"money", "Money"},
    {"smoney", "Heart coins"},
    {"chicket", "Capsule tickets"},
    {"gem", "Gems"},
    {"rodCnt", "Rods"},
    {"spRodCnt", "Golden rods"},
    {"fishingLevel", "Fishing level"},
    {"fishingExp", "Fishing experience"},
    {"gachaCnt", "Mini capsule plays"},
};

// Lists that could not be read at all, by what they hold.
constexpr std::pair<std::string_view, std::string_view> LISTS[] = {
    {"charstocks", "The stock of every animal"},     {"charsteps", "The level of every animal"},
    {"fishSetTankIDs", "The tank of every animal"},  {"bCharstocks", "The stock of every main-tank animal"},
    {"rankGradeList", "The training of every rank"}, {"tankLevels", "The level of every tank"},
};

// The result views the table's own literals, so it stays valid after `key` is gone.
template <std::size_t N>
std::optional<std::string_view> nameIn(const std::pair<std::string_view, std::string_view> (&names)[N],
                                       std::string_view key) {
    const auto found = std::ranges::find(names, key, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(names) ? std::nullopt : std::optional(found->second);
}

// Absent text and text that is no number both give nothing, which lineFor() counts as 0.
std::optional<std::int64_t> numberIn(const std::optional<std::string>& text) {
    return text ? valueFromText<std::int64_t>(*text) : std::nullopt;
}

// The line that names what the change left, in the screens' words; nothing for a value that the player never sees.
std::optional<std::string> lineFor(const SaveChange& change, const MyData& record) {
    const Pro& pro = Pro::Instance();
    const bool isRecovered = change.cause == Cause::Retyped;
    if (!change.element) {
        if (const auto name = nameIn(SCALARS, change.key)) {
            // A scalar without a value left reads as 0. With `now` at "12", gems give "Gems: 12",
            // and "Gems: 12 (recovered)" if they were retyped.
            std::string now = change.now.value_or("0");
            // As the screens show it, with its unit, but for none at all.
            if (const auto amount = valueFromText<double>(now); change.key == "money" && amount && *amount != 0)
                now = MyUtil::getMoneyFormatL5(*amount);
            return fmt::format("{}: {}{}", *name, now, isRecovered ? " (recovered)" : "");
        }
        if (const auto name = nameIn(LISTS, change.key))
            return fmt::format("{}: {}", *name, isRecovered ? "recovered" : "as in a new game");
        return std::nullopt;
    }
    const auto index = static_cast<int>(*change.element);
    // With absent values at 0, the tests on `now` and `held` below drop a change from nothing to
    // nothing, such as a stock that was 0 and stays 0.
    const std::int64_t now = numberIn(change.now).value_or(0);
    const std::int64_t held = numberIn(change.held).value_or(0);
    // Tested before the stock is looked up, since at() throws for an index past the list's end.
    const bool isAnimal = index >= 1 && index <= Pro::FISH_NUM;
    // Taken from the record after the load: an animal whose stock is gone gets no line for its
    // level or tank.
    const bool isOwned = isAnimal && record.charstocks.at(index) > 0;
    // Checks no range itself: the callers below first hold the tank to 1 up to Pro::TANK_NUM.
    const auto tankName = [&](std::int64_t tank) { return pro.tankDataList[static_cast<int>(tank)].GetTankName(); };
    if (change.key == "charstocks" && isAnimal && (now > 0 || held > 0))
        return fmt::format("{}: {} in stock", pro.GetCharaName(index), now);
    if (change.key == "charsteps" && isOwned)
        return fmt::format("{}: level {}", pro.GetCharaName(index), now);
    if (change.key == "fishSetTankIDs" && isOwned && now >= 1 && now <= Pro::TANK_NUM)
        return fmt::format("{}: in {}", pro.GetCharaName(index), tankName(now));
    // A level that went from 3 to -1 reads "locked"; one that went from -1 to 0 gives no line, as
    // the tank was locked before too.
    if (change.key == "tankLevels" && index >= 1 && index <= Pro::TANK_NUM && (now >= 1 || held >= 1))
        return now >= 1 ? fmt::format("{}: level {}", tankName(index), now)
                        : fmt::format("{}: locked", tankName(index));
    if (change.key == "bCharstocks" && index >= 1 && index <= Pro::BFISH_NUM && (now > 0 || held > 0))
        return fmt::format("{}: {} in stock", pro.GetBFishName(index), now);
    // Ranks count from 1 and their names from 0, hence the `index - 1`.
    if (change.key == "rankGradeList" && index >= 1 && index <= Pro::RANK_NUM)
        return fmt::format("Rank {}: {} training {}", Pro::RANK_STRINGS_B.at(index - 1), now,
                           now == 1 ? "star" : "stars");
    return std::nullopt;
}

// A path on a line of its own: a line break in a folder's name would split the line.
std::string escaped(const std::string& text) {
    std::string kept;
    // The backslash is doubled as well, so that a folder whose name holds a backslash and an n is
    // not read back as a line break.
    for (const char c : text)
        kept += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    return kept;
}

std::string unescaped(std::string_view text) {
    std::string read;
    // A backslash takes the next character with it: an n gives a line break, another character
    // stands for itself. A lone backslash at the end is kept.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\\' && i + 1 < text.size())
            read += text[++i] == 'n' ? '\n' : text[i];
        else
            read += text[i];
    return read;
}

// read() refuses a file that begins otherwise, so a change here makes the notices already on disk
// unreadable.
constexpr std::string_view FIRST_LINE = "kelpwick save notice";

} // namespace

RepairNotice RepairNotice::of(const LoadedSave& loaded, bool isWrittenAnew, std::filesystem::path copy) {
    std::vector<std::pair<std::size_t, std::string>> named; // by the order of SCALARS, then of the changes
    bool hasOwnRecords = false;
    bool isOwnRecordLost = false;
    bool isLost = false;
    for (const SaveChange& change : loaded.changes) {
        if (!change.isRepair())
            continue;
        // One change that is more than a retyping is enough for the graver headline.
        isLost = isLost || change.cause != Cause::Retyped;
        const auto line = lineFor(change, loaded.record);
        if (!line) {
            hasOwnRecords = true;
            isOwnRecordLost = isOwnRecordLost || change.cause != Cause::Retyped;
            continue;
        }
        const auto scalar =
            std::ranges::find(SCALARS, change.key, &std::pair<std::string_view, std::string_view>::first);
        // A key that is not in SCALARS gets the table's size as its place, after every scalar:
        // money sorts at 0, a list's line at 9.
        const auto order = static_cast<std::size_t>(scalar - std::begin(SCALARS));
        // Lines are compared by their text, so two changes that leave one thing at the same value
        // are told once.
        if (std::ranges::find(named, *line, &std::pair<std::size_t, std::string>::second) == named.end())
            named.emplace_back(order, *line);
    }
    // Stable, so that lines of equal place stay in the order of the changes.
    std::ranges::stable_sort(named, {}, &std::pair<std::size_t, std::string>::first);

    RepairNotice notice{isLost ? "Some of the save could not be read" : "The save was damaged", {}, std::move(copy)};
    for (std::size_t i = 0; i < std::min(named.size(), NAMED_MAX); ++i)
        notice.lines.push_back(named[i].second);
    // Seven named things give five lines and "and 2 more". With the line on the game's own
    // records, a notice has at most NAMED_MAX + 2 lines.
    if (named.size() > NAMED_MAX)
        notice.lines.push_back(fmt::format("and {} more", named.size() - NAMED_MAX));
    if (hasOwnRecords)
        notice.lines.emplace_back(!named.empty()    ? "and some of the game's own records"
                                  : isOwnRecordLost ? "Some of the game's own records were reset"
                                                    : "Some of the game's own records were recovered");
    // Reached when no repair gave a line, though the file itself had to be replaced.
    if (notice.lines.empty() && isWrittenAnew)
        notice.lines.emplace_back("Every value that it held is now in a new file");
    return notice;
}

std::filesystem::path RepairNotice::fileOf(const std::filesystem::path& save) {
    return save.string() + ".notice";
}

std::optional<RepairNotice> RepairNotice::read(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status() does not follow a link, so a link under this name counts as no notice, just
    // as a missing file does.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)))
        return std::nullopt;
    const std::optional<std::string> bytes = fileBytes(file);
    if (!bytes)
        return std::nullopt;
    // A notice without lines splits into four parts, the last one empty. A file cut off in
    // mid-line lacks that empty part and is refused.
    const std::vector<std::string_view> lines = splitText(*bytes, "\n");
    // The first line says what the file is, the next two are the headline and the copy, and the last is empty.
    if (lines.size() < 4 || lines.front() != FIRST_LINE || !lines.back().empty())
        return std::nullopt;
    RepairNotice notice{std::string(lines[1]), {}, unescaped(lines[2])};
    for (std::size_t i = 3; i + 1 < lines.size(); ++i)
        notice.lines.emplace_back(lines[i]);
    return notice;
}

// Only the path is escaped: the headline and the lines must hold no line break, or read() would
// split them.
bool RepairNotice::write(const std::filesystem::path& file) const {
    std::string text = fmt::format("{}\n{}\n{}\n", FIRST_LINE, headline, escaped(copy.string()));
    for (const std::string& line : lines)
        text += line + '\n';
    // Written under the name of a new file, which the next start removes, and renamed once it is whole and on the disk,
    // as the copy is.
    FreshFile draft(file.parent_path() / (file.stem().string() + std::string(NEW_FILE_SUFFIX) + "XXXXXX"));
    if (draft.path.empty())
        return false;
    OpenFile to(draft.path, O_WRONLY | O_NOFOLLOW);
    // A write of fewer bytes than the whole text counts as a failure.
    const bool isWritten =
        to.descriptor >= 0 && ::write(to.descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The bytes must be on the disk before the file takes its name, or a crash could leave the
    // name on an incomplete notice.
    if (!isWritten || fsync(to.descriptor) != 0 || !to.closeOrFail())
        return false;
    return draft.takeName(file) && syncFolder(file.parent_path());
}

void RepairNotice::drop(const std::filesystem::path& file) {
    std::error_code ignored;
    // The folder is synced only if a file was removed, so that the removal lasts. A second call
    // does nothing.
    if (std::filesystem::remove(file, ignored))
        syncFolder(file.parent_path());
}

void RepairNotice::takeIn(const RepairNotice& earlier) {
    // Must match the text in of(). The graver headline wins, whichever start it came from.
    if (earlier.headline == "Some of the save could not be read")
        headline = earlier.headline;
    std::vector<std::string> all = earlier.lines;
    for (const std::string& line : lines)
        if (std::ranges::count(all, line) == 0)
            all.push_back(line);
    // As many as a notice names; the rest were named when the player was first told, and stand in the copy.
    if (all.size() > NAMED_MAX + 2) {
        // Nine lines become the first five and "and more", which replaces the sixth.
        all.resize(NAMED_MAX + 1);
        all.back() = "and more";
    }
    lines = std::move(all);
    copy = earlier.copy;
}

} // namespace kelp
