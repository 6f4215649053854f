/*
 * Looks up a stage's hints in a CSV table and keeps a flag for each hint in the preferences.
 * HintGet parses the table and copies the second cell of the block's rows; HintCheck and
 * SaveHintFlg meet only through the keys that flagKey makes, such as "Stage1_2".
 */
#include "frame/legacy/hint.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/preferences.h"

namespace kelp::legacy {

namespace {

constexpr std::size_t hintsPerStage = 3;
constexpr const char* hintFile = "hint.csv";

std::string flagKey(const std::string& stagename, std::size_t number) {
    return fmt::format("{}_{}", stagename, number);
}

// The first row of a block that has its full length.
std::optional<std::size_t> findBlock(const TextRows& rows, const std::string& name) {
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rowBeginsWith(rows[i], name))
            start = i;
        // A block that starts at row 4 is returned when the loop reaches row 7. A further match at
        // row 5 would restart the count from there.
        if (start && i == *start + hintsPerStage)
            return start;
    }
    logMissingBlock(name);
    return std::nullopt;
}

} // namespace

void Hint::HintCheck(const std::string& stagename) {
    hint1flg = preferences::getInt(flagKey(stagename, 1));
    hint2flg = preferences::getInt(flagKey(stagename, 2));
    hint3flg = preferences::getInt(flagKey(stagename, 3));
}

void Hint::SaveHintFlg(const std::string& stagename, std::string_view hintNo) {
    for (std::size_t number = 1; number <= hintsPerStage; ++number) {
        // A name that matches none of the three saves nothing.
        if (hintNo != fmt::format("hint{}", number))
            continue;
        preferences::setInt(flagKey(stagename, number), 1);
        preferences::save();
    }
}

void Hint::HintGet(const std::string& stagename) {
    const auto text = assets().readText(hintFile);
    if (!text)
        logWarning("There is no {}.", hintFile);
    res = CSVReader::ParseCSV(text.value_or(""));
    // Cleared before the search, so a stage without a block does not keep the hints of the one
    // before.
    hintlist.clear();
    const auto start = findBlock(res, stagename + "-ヒント1");
    if (!start)
        return;
    // findBlock has seen the row after these three, so the indices are in range.
    for (std::size_t i = *start; i < *start + hintsPerStage; ++i) {
        if (res[i].size() > 1)
            hintlist.push_back(res[i][1]);
        else
            logWarning("Row {} of {} is too short.", i, hintFile);
    }
}

} // namespace kelp::legacy
