/*
 * Starts a game under the driver and then lets the command loop run it from stdin to stdout. The
 * whole command line is read before the driver is made, because the start time goes into its
 * constructor and the options must be in place before the launch reads them. The exit status is 0
 * if the command loop reports success and 1 if not.
 */
#include "app/game.h"
#include "drive/commands.h"
#include "engine/core/command_line.h"

#include <iostream>

namespace {

using namespace kelp;

constexpr const char* usage = R"(usage: kelpwick-drive [--seed N] [--size WxH] [--now 2030-01-01T12:00:00]
Plays the game headless on a simulated clock: one command a line on stdin, one answer a line on stdout.
docs/driver.md lists the commands.)";

struct Arguments {
    Driver::Options options;
    LocalTime start = localNow();
};

Arguments readArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& option = words[i];
        // Checked before the value is looked at, so a misspelt option is named as unknown even
        // when nothing follows it.
        if (option != "--seed" && option != "--size" && option != "--now")
            throw option.starts_with('-') ? unknownOption(option) : UsageError();
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        try {
            if (option == "--seed") {
                arguments.options.seed = std::uint64_t(numberBetween(value, 0, 1e15));
            } else if (option == "--size") {
                // The cast to int drops fractions: "640.5x1120" gives 640 by 1120.
                const auto pixels = [](const std::string& word) { return float(int(numberBetween(word, 1, 8192))); };
                const auto x = value.find('x');
                if (x == value.npos)
                    throw UsageError();
                arguments.options.screenSize = {pixels(value.substr(0, x)), pixels(value.substr(x + 1))};
            } else if (const auto start = parseLocalTime(value.c_str())) {
                arguments.start = *start;
            } else {
                throw UsageError();
            }
        } catch (const DriverError& error) {
            // A number that is refused counts as a wrong command line, and keeps its message.
            throw UsageError(error.what());
        }
    }
    return arguments;
}

int drive(const std::vector<std::string>& words) {
    const Arguments arguments = readArguments(words);
    Driver driver(arguments.start);
    driver.options = arguments.options;
    driver.launch(installGame);
    return runCommands(driver, std::cin, std::cout) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, usage, drive);
}
