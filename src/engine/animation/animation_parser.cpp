/*
 * Turns the text of an animation file into its parts, cell maps and animations. The text is first
 * cut into words line by line, then gone through twice: once to declare the parts, and once to
 * read every line in full. The reading methods share a cursor over the current line's words, and
 * any mistake throws with the current line number. Key, track and user data lines apply to the
 * animation most recently opened, so their order in the file matters.
 */
#include "engine/animation/animation_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace kelp {
namespace {

using File = AnimationFile;

// Holds the state of one parse and serves for a single text, since parse moves the finished file
// out.
class Parser {
public:
    explicit Parser(std::string_view fileName) : fileName(fileName) {}

    File parse(std::string_view text) {
        std::vector<std::vector<std::string>> lines;
        // Each turn starts just past the previous line feed. The last line may lack one, and then
        // ends with the text.
        for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            // split can fail too, so the number has to be set before it runs.
            lineNumber = lines.size() + 1;
            lines.push_back(split(text.substr(start, end - start)));
        }
        // Parts are declared first, so that any line may name a part that is listed below it.
        forEach(lines, &Parser::declarePart);
        // No part is added during this pass, so references to parts and the size of each
        // animation's track list stay valid.
        forEach(lines, &Parser::readLine);
        if (file.animations.empty())
            fail("the file has no animation");
        return std::move(file);
    }

private:
    [[noreturn]] void fail(const std::string& mistake) const {
        throw std::runtime_error(fmt::format("{}, line {}: {}", fileName, lineNumber, mistake));
    }

    // Words end at blanks outside quotes, and lose their quotes.
    std::vector<std::string> split(std::string_view line) const {
        std::vector<std::string> result;
        bool quoted = false;
        bool inWord = false;
        for (const char c : line) {
            // CR counts as a blank, so files with CR LF line ends give the same words.
            if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
                inWord = false;
                continue;
            }
            // A # starts a comment only where a word would begin: a#b is one word, and so is "#b"
            // in quotes.
            if (!inWord && c == '#')
                break;
            // The word is opened before its quote is looked at, so a pair of quotes with nothing
            // inside gives an empty word.
            if (!inWord)
                result.emplace_back();
            inWord = true;
            if (c == '"')
                quoted = !quoted;
            else
                result.back() += c;
        }
        if (quoted)
            fail("a quote is not closed");
        return result;
    }

    // Points the cursor at each line in turn and hands the line's first word to `read`. Lines
    // without words are skipped but still counted.
    void forEach(const std::vector<std::vector<std::string>>& lines, void (Parser::*read)(const std::string& first)) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lineNumber = i + 1;
            next = lines[i].begin();
            end = lines[i].end();
            if (next != end)
                (this->*read)(word());
        }
    }

    // Takes the next word of the line, or fails if there is none. The reference points into the
    // lines that parse holds, so it stays good until the parse ends.
    const std::string& word() {
        if (next == end)
            fail("the line ends too early");
        return *next++;
    }

    float number(std::string_view text) const {
        float value = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word has to be used up: "12px" stops at the p and fails. from_chars also
        // accepts "inf" and "nan", which the last test refuses.
        if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
            fail(fmt::format("{:?} is not a number", text));
        return value;
    }

    float number() { return number(word()); }

    void readPair(float& first, float& second) {
        first = number();
        second = number();
    }

    int partNamed(std::string_view name) const {
        const int index = file.findPart(name);
        if (index < 0)
            fail(fmt::format("there is no part {:?}", name));
        return index;
    }

    File::Animation& currentAnimation() {
        if (file.animations.empty())
            fail("this line belongs below an animation");
        return file.animations.back();
    }

    void declarePart(const std::string& first) {
        // Only the name is taken here. The options may refer to parts that are not declared yet,
        // so they wait for readPart.
        if (first != "part")
            return;
        const auto& name = word();
        if (file.findPart(name) >= 0)
            fail(fmt::format("there is a part {:?} already", name));
        file.parts.push_back({.name = name});
    }

    void readLine(const std::string& first) {
        if (first == "part")
            readPart();
        else if (first == "cells")
            readCellMap();
        else if (first == "animation")
            readAnimation();
        else if (first == "key")
            readUserData();
        else
            readTrack(first);
        // Options such as "loop" are taken only when they match, so whatever a reader leaves over
        // ends up here as a mistake.
        if (next != end)
            fail(fmt::format("{:?} is not expected here", *next));
    }

    void readPart() {
        const int index = partNamed(word());
        File::Part& part = file.parts[index];
        while (next != end) {
            const auto& option = word();
            if (option == "in")
                part.parent = partNamed(word());
            else if (option == "cell")
                part.cell = word();
            else if (option == "instance")
                part.instance = word();
            else if (option == "at")
                readPair(part.atX, part.atY);
            else if (option == "pivot")
                readPair(part.pivotX, part.pivotY);
            else if (option == "scale")
                readPair(part.rest[File::ScaleX], part.rest[File::ScaleY]);
            else if (option == "rotation")
                part.rest[File::Rotation] = number();
            else if (option == "alpha")
                part.rest[File::Alpha] = number();
            else if (option == "hidden")
                part.visible = false;
            else
                fail(fmt::format("a part takes no {:?}", option));
        }
        // Walks up from the new parent to the root. With "part a in b" and "part b in a", the
        // first line passes because b has no parent yet, and the second meets b again and fails.
        // As each circle is caught at the line that closes it, the walk cannot run forever.
        for (int above = part.parent; above >= 0; above = file.parts[above].parent) {
            if (above == index)
                fail(fmt::format("the part {:?} is inside itself", part.name));
        }
    }

    // A long map may be continued on further lines with the same name.
    void readCellMap() {
        auto& cells = file.cellMaps[word()];
        while (next != end) {
            const std::string& cell = word();
            const auto equals = cell.find('=');
            // "eye=eye_blue" maps eye to eye_blue, and a bare "eye" maps to itself. A cell given
            // twice keeps the later sprite.
            cells[cell.substr(0, equals)] = equals == cell.npos ? cell : cell.substr(equals + 1);
        }
    }

    void readAnimation() {
        // Members in braces are initialized from left to right, so the name is read before the
        // length.
        File::Animation animation{.name = word(), .length = number()};
        if (file.findAnimation(animation.name))
            fail(fmt::format("there is an animation {:?} already", animation.name));
        if (animation.length <= 0 || animation.length > 3600)
            fail("an animation lasts more than no time and at most an hour");
        if (next != end && *next == "loop") {
            animation.loops = true;
            ++next;
        }
        // Every part gets its tracks, even if they stay empty, because sample indexes them by
        // part.
        animation.tracks.resize(file.parts.size());
        file.animations.push_back(std::move(animation));
    }

    void readUserData() {
        auto& keys = currentAnimation().userData;
        const float time = number();
        if (time < 0 || time > currentAnimation().length)
            fail("the key lies outside its animation");
        // Unlike tracks, user data may be listed in any order: each key is put in its place by
        // time, and keys with equal times keep the order of the file.
        keys.insert(std::ranges::upper_bound(keys, time, {}, &File::Key<std::string>::time), {time, word()});
    }

    void readTrack(std::string_view target) {
        // The last dot splits the target, so a part's own name may contain dots: "arm.left.x" is
        // the property x of the part arm.left.
        const auto dot = target.rfind('.');
        if (dot == target.npos)
            fail(fmt::format("{:?} is not a keyword or a track", target));
        File::Tracks& tracks = currentAnimation().tracks[partNamed(target.substr(0, dot))];
        const auto property = target.substr(dot + 1);
        // The body runs before the end is tested, so a track without any key fails in word().
        do {
            const std::string_view key = word();
            const auto equals = key.find('=');
            if (equals == key.npos)
                fail(fmt::format("{:?} is not TIME=VALUE", key));
            readKey(tracks, property, number(key.substr(0, equals)), key.substr(equals + 1));
        } while (next != end);
    }

    void readKey(File::Tracks& tracks, std::string_view property, float time, std::string_view text) const {
        // Cells are dealt with before the colon is looked for, so a sprite name may contain one
        // and needs no number.
        if (property == "cell")
            return append(tracks.cell, {time, std::string(text)});

        const auto colon = text.find(':');
        // "0.5=10:in" gives the value 10 at 0.5 s, reached along In. Without a colon the curve is
        // Smooth, not the Step that Key defaults to.
        const File::Key<float> key{time, number(text.substr(0, colon)),
                                   colon == text.npos ? File::Curve::Smooth : curveNamed(text.substr(colon + 1))};
        // The position found here is used as the Property, so the names must keep the order of
        // that enum.
        constexpr std::array<std::string_view, File::PropertyCount> names{"x",      "y",      "rotation",
                                                                          "scaleX", "scaleY", "alpha"};
        if (property == "visible") {
            // Any number but 0 means visible. A curve is checked but not kept, as visibility only
            // jumps.
            append(tracks.visible, {time, key.value != 0});
        } else if (property == "scale") {
            append(tracks.numbers[File::ScaleX], key);
            append(tracks.numbers[File::ScaleY], key);
        } else if (const auto found = std::ranges::find(names, property); found != names.end()) {
            append(tracks.numbers[found - names.begin()], key);
        } else {
            fail(fmt::format("there is no property {:?}", property));
        }
    }

    File::Curve curveNamed(std::string_view name) const {
        // These must stay in the order of Curve, because the position is cast to it.
        constexpr std::array<std::string_view, 5> names{"smooth", "linear", "in", "out", "step"};
        const auto found = std::ranges::find(names, name);
        if (found == names.end())
            fail(fmt::format("there is no curve {:?}", name));
        return File::Curve(found - names.begin());
    }

    template <class Value>
    void append(std::vector<File::Key<Value>>& keys, File::Key<Value> key) const {
        // Sampling searches by time and relies on this order. Equal times are allowed and make a
        // jump: after "1=0 1=10" the value is 10 from 1 s on.
        if (!keys.empty() && key.time < keys.back().time)
            fail("the track's times go backwards");
        keys.push_back(std::move(key));
    }

    std::string_view fileName;
    std::size_t lineNumber = 1;
    std::vector<std::string>::const_iterator next, end;
    File file;
};

} // namespace

AnimationFile AnimationFile::parse(std::string_view text, std::string_view fileName) {
    return Parser(fileName).parse(text);
}

} // namespace kelp
