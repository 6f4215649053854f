/*
 * Turns save values into rows of text with a type code, and such rows back into values. Writing
 * visits the value with RowWriter, which picks the code from the type held and ends each list
 * element and each line with a terminator. Reading goes by the row's code, and takes text after
 * the last terminator for damage, so the two halves must agree on codes, terminators and escapes.
 * No state is kept between calls: damage is passed up through an isDamaged reference until
 * recordToValue() gives an outcome.
 */
#include "data/save/save_row.h"

#include "frame/value_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelp {
namespace {

using Outcome = RowReading::Outcome;

// The null default marks a type that has no code. A specialization is all that makes a type a
// Scalar, but its reader must also be added to the list in recordToValue(), or its rows come back
// as UnknownType.
template <class T>
constexpr const char* ELEMENT_LETTER = nullptr;
template <>
constexpr const char* ELEMENT_LETTER<std::string> = "S";
template <>
constexpr const char* ELEMENT_LETTER<float> = "N";
template <>
constexpr const char* ELEMENT_LETTER<std::int32_t> = "I";
template <>
constexpr const char* ELEMENT_LETTER<bool> = "B";
template <>
constexpr const char* ELEMENT_LETTER<std::uint32_t> = "UI";
template <>
constexpr const char* ELEMENT_LETTER<double> = "D";
template <>
constexpr const char* ELEMENT_LETTER<std::int64_t> = "L";

template <class T>
concept Scalar = ELEMENT_LETTER<T> != nullptr;

template <Scalar T>
std::string scalarCode() {
    // A float is the one type whose letter differs between the two kinds of row: alone it is "PF",
    // in a list "VN".
    return std::string("P") + (std::is_same_v<T, float> ? "F" : ELEMENT_LETTER<T>);
}

template <Scalar T>
std::string listCode(const char* prefix) {
    return std::string(prefix) + ELEMENT_LETTER<T>;
}

// A text element may hold the characters that end elements and lines. Each of them, and the escape itself, is written
// as the escape and a letter, so that the element comes back whole. Text without them is written as it stands, so
// every save that holds none reads as it always has, and an escape before any other letter is read as it stands.
constexpr char ESCAPE = '\x10';
// Each pair is the letter written after the escape, then the character it stands for. The escape
// has a pair of its own, so that an escape followed by "n" in the player's text is not read back
// as a line break.
constexpr std::pair<char, char> ESCAPES[] = {{'e', ESCAPE}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};

// A tab ends an element only in a list of lists.
std::string escapedText(const std::string& text, char terminator) {
    std::string written;
    for (const char c : text) {
        // The text "a", line break, "b" becomes four characters: "a", the escape, "n", "b". A
        // carriage return is escaped in every list, because lines() would strip it from the end of
        // a line.
        const auto* escape = std::ranges::find(ESCAPES, c, &std::pair<char, char>::second);
        if (escape != std::end(ESCAPES) && (c != '\t' || terminator == '\t'))
            written += {ESCAPE, escape->first};
        else
            written += c;
    }
    return written;
}

std::string unescapedText(std::string_view text) {
    std::string read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto* escape = std::end(ESCAPES);
        // An escape that is the last character has no letter after it and is kept. Before an
        // unknown letter it is kept too, and the next round copies that letter.
        if (text[i] == ESCAPE && i + 1 < text.size())
            escape = std::ranges::find(ESCAPES, text[i + 1], &std::pair<char, char>::first);
        if (escape == std::end(ESCAPES)) {
            read += text[i];
        } else {
            read += escape->second;
            ++i;
        }
    }
    return read;
}

// ---- Writing

template <Scalar T>
std::string getListValue(const SaveList<T>& list, char terminator = '\n') {
    std::string text;
    for (const auto& element : list) {
        if constexpr (std::is_same_v<T, std::string>)
            text += element ? escapedText(*element, terminator) : "null";
        else
            text += element ? valueToText(*element) : "null";
        // The last element gets a terminator as well. Readers count on it: "1\n2\n" is two whole
        // elements, while "1\n2" has lost its end. An empty list gives an empty text.
        text += terminator;
    }
    return text;
}

template <Scalar T>
std::string getListValue2D(const SaveList2D<T>& lists) {
    std::string text;
    // The elements of an inner list end in tabs, so the line break is left to end the list: {1, 2}
    // and {3} become "1\t2\t\n3\t\n".
    for (const auto& list : lists)
        text += (list ? getListValue(*list, '\t') : "null") + '\n';
    return text;
}

// Alphabetical whatever the case; of two keys that differ only in case, the lower-case one is first.
bool precedes(const SaveEntry* left, const SaveEntry* right) {
    const auto folded = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    // Only the letters A to Z are folded, so the order does not depend on the locale. Two equal
    // keys give false both ways, as a sort requires.
    const int order = folded(left->key).compare(folded(right->key));
    return order != 0 ? order < 0 : left->key > right->key;
}

// The encoding has no room for lists inside a dictionary or for a third level.
std::string valueField(const SaveValue& value) {
    // A missing value is asked for first, since scalarText() gives nothing for it either and it
    // would otherwise be written as "[object]".
    return "&value=" + (value.isMissing() ? "null" : scalarText(value).value_or("[object]"));
}

etc_data dictionaryToRecord(const SaveDictionary& dictionary, const std::string& key) {
    // The pointers lead into the dictionary, which must stay unchanged until the text is built.
    std::vector<const SaveEntry*> sorted;
    for (const auto& entry : dictionary)
        sorted.push_back(&entry);
    std::ranges::sort(sorted, precedes);

    std::string text;
    // One inner dictionary makes the whole row "AA", while plain entries keep their form: a = 1
    // and b = {x = 2} become "&key1=a&value=1\n" and "&key1=b&key2=x&value=2\t\n".
    const char* type = "A";
    for (const SaveEntry* entry : sorted) {
        const std::string keyField = "&key1=" + entry->key;
        if (const auto* inner = entry->value.as<SaveDictionary>()) {
            type = "AA";
            for (const auto& [innerKey, value] : *inner)
                text += fmt::format("{}&key2={}{}\t", keyField, innerKey, valueField(value));
        } else {
            text += keyField + valueField(entry->value);
        }
        text += '\n';
    }
    return {key, text, type};
}

// Holds the key by reference, so it must not outlive the call that it is made for.
struct RowWriter {
    const std::string& key;

    etc_data operator()(std::monostate) const { return {key, "null", "P"}; }
    etc_data operator()(const SaveDictionary& dictionary) const { return dictionaryToRecord(dictionary, key); }
    template <Scalar T>
    etc_data operator()(const T& scalar) const {
        return {key, valueToText(scalar), scalarCode<T>()};
    }
    template <Scalar T>
    etc_data operator()(const SaveList<T>& list) const {
        return {key, getListValue(list), listCode<T>("V")};
    }
    template <Scalar T>
    etc_data operator()(const SaveList2D<T>& lists) const {
        return {key, getListValue2D(lists), listCode<T>("VV")};
    }
};

// ---- Reading

// The items of a text, each ended by the terminator. Text after the last terminator is an item that has lost it.
struct Items {
    std::vector<std::string_view> ended;
    bool hasLoose = false;
};

Items terminatedPieces(std::string_view text, std::string_view terminator) {
    // splitText() has to give at least one piece, even for an empty text, because the last is
    // looked at and removed. "a\nb\n" splits into "a", "b" and an empty rest, so nothing is loose;
    // "a\nb" leaves "b" loose. The pieces are views, so the text must outlive them.
    auto pieces = splitText(text, terminator);
    const bool hasLoose = !pieces.back().empty();
    pieces.pop_back();
    return {std::move(pieces), hasLoose};
}

Items lines(std::string_view text) {
    Items items = terminatedPieces(text, "\n");
    for (auto& line : items.ended)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return items;
}

template <Scalar T>
SaveList<T> readElements(const Items& items, bool& isDamaged) {
    SaveList<T> list;
    // The extra place is for the element that stands in for a loose one.
    list.reserve(items.ended.size() + 1);
    for (const auto piece : items.ended) {
        if (piece == "null" || piece == "undefined")
            list.emplace_back();
        else if constexpr (std::is_same_v<T, std::string>)
            list.emplace_back(unescapedText(piece));
        else
            list.push_back(valueFromText<T>(piece));
        // A text element can always be read, so a list of texts is damaged only by a lost
        // terminator or a row without a value.
        if (!list.back() && !std::is_same_v<T, std::string>)
            isDamaged = true;
    }
    if (items.hasLoose) {
        list.emplace_back();
        isDamaged = true;
    }
    return list;
}

template <Scalar T>
SaveList<T> getListByVRecord(std::string_view text, bool& isDamaged) {
    return readElements<T>(lines(text), isDamaged);
}

template <Scalar T>
SaveList2D<T> getListByVVRecord(std::string_view text, bool& isDamaged) {
    SaveList2D<T> lists;
    const Items rows = lines(text);
    // A line "null" becomes an empty list. The one damage flag serves all lines: it is set by
    // whichever is damaged and never cleared.
    for (const auto line : rows.ended)
        lists.push_back(line == "null" ? SaveList<T>{} : readElements<T>(terminatedPieces(line, "\t"), isDamaged));
    if (rows.hasLoose) {
        lists.emplace_back();
        isDamaged = true;
    }
    return lists;
}

// A row without a value reads as an empty list or dictionary.
template <class List, class Reader>
RowReading listReading(const std::optional<std::string>& text, Reader read) {
    bool isDamaged = !text;
    List list = text ? read(*text, isDamaged) : List{};
    return {isDamaged ? Outcome::DamagedList : Outcome::Read, std::move(list)};
}

// Nothing if the row's code is not one of T's.
template <Scalar T>
std::optional<RowReading> readAs(const etc_data& row) {
    if (row.type == scalarCode<T>()) {
        // A text row without a value is a missing value and counts as read. For the other types
        // the same row is a BadScalar with the zero of its type.
        if (!row.value && std::is_same_v<T, std::string>)
            return RowReading{};
        const auto scalar = row.value ? valueFromText<T>(*row.value) : std::nullopt;
        return RowReading{scalar ? Outcome::Read : Outcome::BadScalar, scalar.value_or(T{})};
    }
    if constexpr (!std::is_same_v<T, double>) {
        if (row.type == listCode<T>("V"))
            return listReading<SaveList<T>>(row.value, getListByVRecord<T>);
        if (row.type == listCode<T>("VV"))
            return listReading<SaveList2D<T>>(row.value, getListByVVRecord<T>);
    }
    return std::nullopt;
}

// A key without a value marker gets a missing value.
void readPairs(std::string_view field, std::string_view text, SaveDictionary& into) {
    const auto keys = getParseQuery(field, text);
    const auto values = getParseQuery("value", text);
    // Piece 0 precedes the first marker, hence the start at 1. Keys and values are matched by
    // position, and a key that occurs twice keeps its last value.
    for (std::size_t i = 1; i < keys.size(); ++i)
        into[keys[i]] = i < values.size() ? SaveValue(values[i]) : SaveValue{};
}

// A line or cell that has lost its line break or tab is left out.
SaveDictionary readDictionary(std::string_view text, std::string_view code, bool& isDamaged) {
    SaveDictionary dictionary;
    int lineNumber = 0;
    const Items items = lines(text);
    // The flag is added to, not replaced, so that damage found earlier stays known.
    isDamaged = isDamaged || items.hasLoose;
    for (const auto line : items.ended) {
        const auto keys = getParseQuery("key1", line);
        if (keys.size() < 2) {
            // A line without a key is kept whole under its number, counted from 0 over all ended
            // lines: "x\n&key1=a&value=1\n" gives "0" = "x" and "a" = "1".
            dictionary[std::to_string(lineNumber)] = std::string(line);
        } else if (code == "AA" && line.find("&key2=") != line.npos) {
            SaveDictionary inner;
            const Items cells = terminatedPieces(line, "\t");
            isDamaged = isDamaged || cells.hasLoose;
            for (const auto cell : cells.ended)
                readPairs("key2", cell, inner);
            // Each cell repeats the outer key, so the first one on the line names the inner
            // dictionary.
            dictionary[keys[1]] = std::move(inner);
        } else {
            readPairs("key1", line, dictionary);
        }
        ++lineNumber;
    }
    return dictionary;
}

} // namespace

etc_data valueToRecord(const std::string& key, const SaveValue& value) {
    return std::visit(RowWriter{key}, value.variant());
}

RowReading recordToValue(const etc_data& row) {
    if (row.type == "A" || row.type == "AA")
        return listReading<SaveDictionary>(row.value, [&](std::string_view text, bool& isDamaged) {
            return readDictionary(text, *row.type, isDamaged);
        });
    // No two types share a code, so at most one reader answers and their order does not matter.
    // "P", lists of doubles and a row without a type match none of them.
    for (const auto read : {readAs<std::int32_t>, readAs<std::int64_t>, readAs<double>, readAs<std::string>,
                            readAs<float>, readAs<bool>, readAs<std::uint32_t>})
        if (auto reading = read(row))
            return std::move(*reading);
    return {Outcome::UnknownType, {}};
}

bool mayHaveWritten(std::string_view own, std::string_view code) {
    static constexpr std::string_view importedScalars[] = {"P", "PS", "PI", "PD", "PB"};
    static constexpr std::string_view importedLists[] = {"P", "A", "AA"};
    if (code == own)
        return true;
    // For "VI" a code of "A" passes and "PI" does not; for "PF" it is "PD" that passes and "A"
    // that does not.
    return own.starts_with('V') ? std::ranges::count(importedLists, code) > 0
                                : std::ranges::count(importedScalars, code) > 0;
}

std::optional<std::string> scalarText(const SaveValue& value) {
    return std::visit(
        []<class T>([[maybe_unused]] const T& held) -> std::optional<std::string> {
            if constexpr (Scalar<T>)
                return valueToText(held);
            else
                return std::nullopt;
        },
        value.variant());
}

SaveDictionary csvToDictionary(std::string_view text, std::string_view code) {
    // The caller is not told of damage: a last line without its line break is just left out.
    bool isDamaged = false;
    return readDictionary(text, code, isDamaged);
}

std::vector<std::string> getParseQuery(std::string_view field, std::string_view line) {
    std::vector<std::string> pieces;
    // For the field "value", "&key1=a&value=1" gives an empty piece 0 and then "1". A line without
    // the marker gives piece 0 alone, which is why callers test for fewer than two.
    for (const auto piece : splitText(line, "&" + std::string(field) + "="))
        pieces.emplace_back(piece.substr(0, piece.find('&')));
    return pieces;
}

} // namespace kelp
