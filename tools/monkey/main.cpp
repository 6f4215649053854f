// kelpwick-monkey: handles the game roughly in a scratch folder, and tells where it has been. See docs/driver.md.

#include "benchmarks/scratch_folder.h"
#include "drive/commands.h"
#include "engine/core/command_line.h"
#include "make_save/prepared_saves.h"
#include "monkey/monkey.h"

#include <fmt/core.h>

namespace {

using namespace kelp;

constexpr const char* usage =
    R"(usage: kelpwick-monkey [--seed N] [--minutes N] [--save new|middle|complete] [--ads normal|none|fail] [--shot FILE]
Plays that many minutes of game time at random in a scratch folder, and stops at the first fault, which it draws into
FILE. docs/driver.md says what counts as one.)";

struct Arguments {
    std::uint64_t seed = 1;
    double minutes = 10;
    // Empty for a new game, in which case no save is written before the launch.
    std::optional<SaveKind> save;
    AdMode ads = AdMode::Normal;
    // Where to draw the screen if something breaks.
    std::string shot;
};

Arguments readArguments(const std::vector<std::string>& words) {
    // "new" is listed with an empty value so that it is accepted as a word, yet still stands for
    // no prepared save.
    const std::map<std::string, std::optional<SaveKind>> saves = {
        {"new", std::nullopt}, {"middle", SaveKind::Middle}, {"complete", SaveKind::Complete}};
    const std::map<std::string, AdMode> adModes = {
        {"normal", AdMode::Normal}, {"none", AdMode::None}, {"fail", AdMode::Fail}};

    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& option = words[i];
        if (option != "--seed" && option != "--minutes" && option != "--save" && option != "--ads" &&
            option != "--shot")
            throw option.starts_with('-') ? unknownOption(option) : UsageError();
        // A missing value reads as empty. For --save, --ads and --shot that matches no branch
        // below and ends in the usage error.
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        try {
            if (option == "--seed")
                arguments.seed = std::uint64_t(numberBetween(value, 0, 1e15));
            else if (option == "--minutes")
                arguments.minutes = numberBetween(value, 0, 1e6);
            else if (option == "--save" && saves.contains(value))
                arguments.save = saves.at(value);
            else if (option == "--ads" && adModes.contains(value))
                arguments.ads = adModes.at(value);
            else if (option == "--shot" && !value.empty())
                arguments.shot = value;
            else
                throw UsageError();
        } catch (const DriverError& error) {
            // Numbers that are refused are reported like any other mistake on the command line.
            throw UsageError(error.what());
        }
    }
    return arguments;
}

void printTally(const char* heading, const Monkey::Tally& tally) {
    for (const auto& [name, count] : tally)
        fmt::print("{}\t{}\t{}\n", heading, count, name);
}

bool survives(const Arguments& arguments) {
    // Declared first so that it is destroyed last, after the driver and the game that it runs.
    const ScratchFolder folder;
    // Fixed, so that a run does not depend on the day it is made. A prepared save gets the same
    // time, so it is exactly as old as the driver's clock at the start.
    const LocalTime start = *parseLocalTime("2030-01-01T12:00:00");
    Driver driver(start);
    if (arguments.save)
        storeSave(preparedSave(*arguments.save, start));
    driver.options.seed = arguments.seed;
    // Shared by the whole process, so it is set before the monkey starts to play.
    adMode = arguments.ads;

    // One seed serves both the game and the monkey's choices, so the one number given by --seed
    // sets both.
    Monkey monkey(driver, arguments.seed);
    // Flushed, so that the last line before a crash is the act that caused it.
    monkey.onAct = [&](const std::string& act) {
        fmt::print("act\t{:.2f}\t{}\n", monkey.secondsPlayed(), act);
        std::fflush(stdout);
    };
    std::string fault;
    try {
        // Takes seconds: the default of 10 minutes becomes 600.
        monkey.play(arguments.minutes * 60);
        // Inside the try, so a fault on the way back counts like one during play.
        monkey.findWayBack();
    } catch (const GameFault& error) {
        // Only a GameFault ends up here. Other errors leave this function at once, without tallies
        // or a result line.
        fault = error.what();
        // A fault can come up while no game is running, and then there is no screen to draw.
        if (!arguments.shot.empty() && driver.isRunning())
            driver.shot(arguments.shot);
    }
    // Printed after a fault too, to tell how far the run came.
    printTally("screen", monkey.screens);
    printTally("button", monkey.buttons);
    printTally("deed", monkey.deeds);
    // The last field is empty after a good run: "ok", the seconds played, and nothing more.
    fmt::print("{}\t{:.0f}\t{}\n", fault.empty() ? "ok" : "fault", monkey.secondsPlayed(), fault);
    return fault.empty();
}

} // namespace

int main(int argc, char** argv) {
    // The exit status tells the result as well: 0 if no fault was found, 1 if one was.
    return runTool(argc, argv, usage,
                   [](const std::vector<std::string>& words) { return survives(readArguments(words)) ? 0 : 1; });
}
