#include "app/game.h"
#include "drive/commands.h"
#include "engine/core/log.h"
#include "engine/core/standard_streams.h"

#include <iostream>

namespace {

using namespace kelp;

struct Arguments {
    Driver::Options options;
    LocalTime start = localNow();
};

Arguments readArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        if (words[i] == "--seed") {
            arguments.options.seed = std::uint64_t(numberBetween(value, 0, 1e15));
        } else if (const auto x = value.find('x'); words[i] == "--size" && x != value.npos) {
            const auto pixels = [](const std::string& word) { return float(int(numberBetween(word, 1, 8192))); };
            arguments.options.screenSize = {pixels(value.substr(0, x)), pixels(value.substr(x + 1))};
        } else if (const auto start = parseLocalTime(value.c_str()); words[i] == "--now" && start) {
            arguments.start = *start;
        } else {
            throw DriverError("usage: kelpwick-drive [--seed N] [--size WxH] [--now 2030-01-01T12:00:00]");
        }
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    prepareStandardStreams();
    try {
        const Arguments arguments = readArguments({argv + 1, argv + argc});
        Driver driver(arguments.start);
        driver.options = arguments.options;
        driver.launch(installGame);
        return runCommands(driver, std::cin, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        writeLine(error.what());
        return 1;
    }
}
