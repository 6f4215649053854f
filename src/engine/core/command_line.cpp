/*
 * Runs a tool's body and turns its outcome, returned or thrown, into an exit status.
 */
#include "engine/core/command_line.h"

#include "engine/core/log.h"
#include "engine/core/standard_streams.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace kelp {

UsageError unknownOption(std::string_view word) {
    return UsageError(fmt::format("There is no option {}.", word));
}

int runTool(int argc, char** argv, std::string_view usage, const ToolBody& body) {
    prepareStandardStreams();
    const std::vector<std::string> words(argv + 1, argv + argc);
    int status = 0;
    // --help counts anywhere among the words, and body is then not run.
    if (std::ranges::find(words, "--help") != words.end()) {
        std::fputs(fmt::format("{}\n", usage).c_str(), stdout);
    } else {
        try {
            // UsageError is a std::exception too, so its handler must come first.
            status = body(words);
        } catch (const UsageError& error) {
            if (*error.what() != '\0')
                writeLine(error.what());
            writeLine(usage);
            return 2;
        } catch (const std::exception& error) {
            writeLine(error.what());
            return 1;
        }
    }
    // A failing status passes unchanged, whatever happened to stdout.
    return hasStdoutTakenEverything() || status != 0 ? status : 1;
}

} // namespace kelp
