/*
 * Drives a game by text: a line comes in, is split into a command and its rest, is run on the
 * Driver, and is answered by one line that begins with ok or error. Queries answer with JSON,
 * which the json overloads build, while the other commands answer with a bare ok. Words that do
 * not parse throw DriverError, which spoils the final result but does not end the session. The
 * game is quit however the loop ends.
 */
#include "drive/commands.h"

#include "engine/core/log.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <iostream>
#include <map>

namespace kelp {
namespace {

constexpr double longestSpan = 1e9; // seconds: some thirty years
constexpr double farthestPoint = 1e6;
// Bytes. A shot's file name may be as long as a path can be.
constexpr std::size_t longestCommand = 8192;

// Reads a line without its line break, as std::getline does, but no more than one byte past the longest command: an
// input that never breaks its line, such as /dev/zero, would otherwise be read for ever into memory.
bool readCommand(std::istream& in, std::string& line) {
    line.clear();
    // Stops at 8193 bytes, one more than a command may have, and the caller knows by that extra
    // byte that the line is too long. A line of exactly 8192 bytes still gets its line break read
    // here.
    for (char c = 0; line.size() <= longestCommand && in.get(c);) {
        if (c == '\n')
            return true;
        line += c;
    }
    // A last line without a line break still counts as a command; an empty one means the end of
    // the input.
    return !line.empty();
}

std::string_view trimmed(std::string_view text) {
    // On blank text the search gives npos, which min turns into the whole length, so nothing
    // remains. The npos + 1 of the next line then wraps to 0. Trimming \r lets lines with Windows
    // endings through.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::pair<std::string_view, std::string_view> firstWordAndRest(std::string_view text) {
    text = trimmed(text);
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

Vec2 point(std::string_view text) {
    const auto [x, y] = firstWordAndRest(text);
    // Whatever follows x is read as y, so a missing y or a third word fails in numberBetween.
    return {float(numberBetween(x, -farthestPoint, farthestPoint)),
            float(numberBetween(y, -farthestPoint, farthestPoint))};
}

AdMode adModeNamed(std::string_view name) {
    const std::map<std::string_view, AdMode> modes{
        {"normal", AdMode::Normal}, {"none", AdMode::None}, {"fail", AdMode::Fail}};
    if (!modes.contains(name))
        throw DriverError("ads takes normal, none or fail");
    return modes.at(name);
}

std::string json(const std::string& text) {
    std::string result = "\"";
    // Goes byte by byte. The cast to unsigned matters where char is signed: the bytes of a UTF-8
    // letter would be negative there and would be escaped as control characters instead of being
    // copied as they are.
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += {'\\', c};
        else if (c == '\n')
            result += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            result += fmt::format("\\u{:04x}", int(c));
        else
            result += c;
    }
    return result + '"';
}

std::string json(const screen::Target& target) {
    return fmt::format(R"({{"path": {}, "x": {:.1f}, "y": {:.1f}}})", json(target.path), target.point.x,
                       target.point.y);
}

std::string json(const Driver::Timing& timing) {
    return fmt::format(R"({{"step_ms": {:.3f}, "frame_ms": {:.3f}, "draw_calls": {}}})", timing.stepMilliseconds,
                       timing.frameMilliseconds, timing.drawCalls);
}

template <class Item>
std::string json(const std::vector<Item>& items) {
    std::string list;
    for (const Item& item : items)
        list += (list.empty() ? "" : ", ") + json(item);
    return "[" + list + "]";
}

// Gives the JSON of the answer, if the command has one.
std::string run(Driver& driver, std::string_view command, std::string_view rest) {
    // A command that takes no argument but is given one matches no branch and ends in the last
    // error, so "texts now" is answered with "cannot understand".
    if (command == "targets" && rest.empty())
        return json(driver.targets());
    if (command == "texts" && rest.empty())
        return json(driver.texts());
    if (command == "scene" && rest.empty())
        return json(driver.scene());
    // A fraction is cut off, so 2.9 benches two frames; the lower limit of 1 keeps bench from
    // taking the median of nothing.
    if (command == "bench")
        return json(driver.bench(int(numberBetween(rest, 1, 1e6))));

    if (command == "wait")
        driver.wait(numberBetween(rest, 0, longestSpan));
    else if (command == "tap")
        driver.tap(point(rest));
    else if (command == "press")
        driver.press(point(rest));
    else if (command == "move")
        driver.move(point(rest));
    else if (command == "release" && rest.empty())
        driver.release();
    else if (command == "wheel") {
        // "100 200 -3" splits into x = 100, y = 200 and notches = -3. The first two are joined
        // again so that point can check them.
        const auto [x, yAndNotches] = firstWordAndRest(rest);
        const auto [y, notches] = firstWordAndRest(yAndNotches);
        driver.wheel(point(fmt::format("{} {}", x, y)), float(numberBetween(notches, -1000, 1000)));
    } else if (command == "tap-on" && !rest.empty())
        driver.tapOn(rest);
    else if (command == "shot" && !rest.empty())
        driver.shot(std::string(rest));
    else if (command == "away")
        driver.away(numberBetween(rest, -longestSpan, longestSpan));
    else if (command == "ads")
        adMode = adModeNamed(rest);
    else if (command == "browser" && (rest == "normal" || rest == "none"))
        driver.opened.failsToOpen = rest == "none";
    else if (command == "browser")
        throw DriverError("browser takes normal or none");
    else if (command == "quit" && rest.empty())
        driver.quit();
    else if (!command.empty())
        throw DriverError(fmt::format("cannot understand \"{}{}{}\"", command, rest.empty() ? "" : " ", rest));
    // An empty line gets here too and is answered with ok.
    return {};
}

} // namespace

double numberBetween(std::string_view word, double lowest, double highest) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end has to be the end of the word, so "12px" fails, as does an empty word. The range
    // test is negated as a whole because NaN compares false with both limits and would pass a test
    // for being too low or too high.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= lowest && value <= highest))
        throw DriverError(fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
    return value;
}

bool runCommands(Driver& driver, std::istream& in, std::ostream& out) {
    bool allWell = true;
    // The condition looks at the line that has just been run before it reads another, so quit is
    // carried out and answered first, and nothing after it is read.
    for (std::string line; trimmed(line) != "quit" && readCommand(in, line);) {
        const bool isTooLong = line.size() > longestCommand;
        const auto [command, rest] = firstWordAndRest(line);
        std::string answer;
        std::vector<std::string> errors;
        try {
            if (isTooLong)
                throw DriverError(
                    fmt::format("a command is at most {} bytes long; nothing more is read", longestCommand));
            answer = run(driver, command, rest);
        } catch (const DriverError& error) {
            errors.emplace_back(error.what());
        } catch (const std::exception& error) {
            // Joins the failures that are taken just below, so these exceptions are answered as
            // errors as well.
            reportFailure(error.what());
        }
        // Taken after each command, so that failures reported while it ran turn its answer into an
        // error even if it threw nothing.
        std::ranges::move(takeFailures(), std::back_inserter(errors));

        if (errors.empty()) {
            answer.insert(0, answer.empty() ? "ok" : "ok ");
        } else {
            answer = fmt::format("error {}", fmt::join(errors, "; "));
            // A message may have several lines, but an answer must stay on one, or the reader
            // would take the rest for the answer to its next command.
            std::ranges::replace(answer, '\n', ' ');
            allWell = false;
        }
        // Whoever drives waits for each answer before the next command, so one that is lost leaves nobody to drive.
        if (!(out << answer << '\n' << std::flush) || isTooLong) {
            allWell = false;
            break;
        }
    }
    // Does nothing if the game has quit already. It comes before the last takeFailures so that
    // failures during quitting count too.
    driver.quit();
    return takeFailures().empty() && allWell;
}

} // namespace kelp
