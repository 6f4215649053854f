// kelpwick-pacing [--seed N] [--no-videos] [--visits]
// Plays the game's economy to the end and prints a Markdown table with a row for each day, or for each visit.

#include "engine/core/log.h"
#include "engine/core/standard_streams.h"
#include "pacing/player.h"
#include "platform/folders.h"

#include <fmt/core.h>

#include <exception>
#include <string>

using namespace kelp;

namespace {

void printReport(const std::vector<pacing::Visit>& visits, bool showsEveryVisit) {
    fmt::print("| Day | Stages | Animals | Main tank | Souvenirs | Fishing level | Income a second |\n");
    fmt::print("|---|---|---|---|---|---|---|\n");
    for (auto visit = visits.begin(); visit != visits.end(); ++visit) {
        const bool endsDay = visit + 1 == visits.end() || visit[1].day != visit->day;
        if (showsEveryVisit || endsDay)
            fmt::print("| {} | {} | {} | {} | {} | {} | {:.1e} |\n", visit->day, visit->stages, visit->kinds,
                       visit->mainKinds, visit->souvenirs, visit->fishingLevel, visit->income);
    }
    fmt::print("\nLongest wait for something new: {} hours. Most money held: {:.1e}.\n",
               pacing::longestLullHours(visits), visits.back().peakMoney);
}

} // namespace

int main(int argc, char** argv) try {
    prepareStandardStreams();
    pacing::Habits habits;
    bool showsEveryVisit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--seed" && i + 1 < argc) {
            habits.seed = std::stoull(argv[++i]);
        } else if (option == "--no-videos") {
            habits.watchesVideos = false;
        } else if (option == "--visits") {
            showsEveryVisit = true;
        } else {
            writeLine("usage: kelpwick-pacing [--seed N] [--no-videos] [--visits]");
            return 2;
        }
    }
    MasterData data;
    data.load(TextLoader(assetFolder()));
    printReport(pacing::play(data, habits), showsEveryVisit);
    return hasStdoutTakenEverything() ? 0 : 1;
} catch (const std::exception& error) {
    writeLine(error.what());
    return 1;
}
