// kelpwick-pacing: plays the game's economy to the end and prints a Markdown table with a row for each day, or for each
// visit.

#include "engine/core/command_line.h"
#include "pacing/player.h"
#include "platform/folders.h"

#include <fmt/core.h>

#include <string>

using namespace kelp;

namespace {

// Turns the command words into habits and a flag, loads the master data and plays the whole run
// before the first row is printed. The report therefore works on a finished list in order of time.
// The flag only chooses which rows appear; the closing summary counts every visit either way.
constexpr const char* usage = R"(usage: kelpwick-pacing [--seed N] [--no-videos] [--visits]
Plays the game's economy to the end and prints a Markdown table with a row for each day, or with --visits for each
visit.)";

void printReport(const std::vector<pacing::Visit>& visits, bool showsEveryVisit) {
    fmt::print("| Day | Stages | Animals | Main tank | Souvenirs | Fishing level | Income a second |\n");
    fmt::print("|---|---|---|---|---|---|---|\n");
    for (auto visit = visits.begin(); visit != visits.end(); ++visit) {
        // The end test comes first, so visit[1] is never read past the last element. A day is
        // shown by its last visit, which is the one at 21 unless the run ended earlier that day.
        const bool endsDay = visit + 1 == visits.end() || visit[1].day != visit->day;
        if (showsEveryVisit || endsDay)
            fmt::print("| {} | {} | {} | {} | {} | {} | {:.1e} |\n", visit->day, visit->stages, visit->kinds,
                       visit->mainKinds, visit->souvenirs, visit->fishingLevel, visit->income);
    }
    // The peak is a running maximum, so the last visit holds that of the whole run. The list must
    // not be empty here.
    fmt::print("\nLongest wait for something new: {} hours. Most money held: {:.1e}.\n",
               pacing::longestLullHours(visits), visits.back().peakMoney);
}

int pace(const std::vector<std::string>& words) {
    pacing::Habits habits;
    bool showsEveryVisit = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A --seed without a value falls through to the last branch, which gives it the plain
        // usage error instead of calling it unknown.
        if (words[i] == "--seed" && i + 1 < words.size())
            habits.seed = std::stoull(words[++i]);
        else if (words[i] == "--no-videos")
            habits.watchesVideos = false;
        else if (words[i] == "--visits")
            showsEveryVisit = true;
        else
            throw words[i].starts_with('-') && words[i] != "--seed" ? unknownOption(words[i]) : UsageError();
    }
    MasterData data;
    data.load(TextLoader(assetFolder()));
    printReport(pacing::play(data, habits), showsEveryVisit);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, usage, pace);
}
