#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// A mistake in the words that a tool was given. The sentence says what is wrong, or is empty where the usage says
// enough.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& sentence = "") : std::runtime_error(sentence) {}
};

// Names a word that stands where an option would but is none of the tool's.
UsageError unknownOption(std::string_view word);

using ToolBody = std::function<int(const std::vector<std::string>& words)>;

// The main of every tool. It prepares the standard streams, and then prints `usage` on stdout if a word is --help, or
// else runs `body` on the words after the program's name and gives the status that it returns. A UsageError from it
// is said on stderr with the usage, for a status of 2, and any other exception for 1. A status of 0 becomes 1 where
// stdout has not taken everything written there.
int runTool(int argc, char** argv, std::string_view usage, const ToolBody& body);

} // namespace kelp
