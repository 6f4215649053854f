#pragma once

#include "data/save/save_value.h"

#include <string_view>

namespace kelp {

// One row of the save table: a value as text, and a code that says how to read it back.
//
//   PS PF PI PB PUI PD PL   text, float, int, truth value, unsigned, double, 64-bit int
//   P                       a missing value
//   V + element letter      a list, one element a line (a float element is N, not F)
//                           (a text element escapes whatever would end it or its line)
//   VV + element letter     a list of lists, one list a line and a tab after each element
//   A, AA                   a dictionary; AA if it holds further dictionaries
//
// "P" rows and lists of doubles are written but never read back.
struct etc_data {
    std::string key;
    std::optional<std::string> value;
    std::optional<std::string> type;

    bool operator==(const etc_data&) const = default;
};

etc_data valueToRecord(const std::string& key, const SaveValue& value);

struct RowReading {
    enum class Outcome {
        Read,
        UnknownType,
        BadScalar,   // `value` is the zero of its kind
        DamagedList, // a list or dictionary read as far as it goes: see recordToValue()
    };

    Outcome outcome = Outcome::Read;
    SaveValue value;
};

// In a list of numbers or truth values, an element that cannot be read is missing. So, in any list, is an element that
// has lost its line break, or tab, that ends it: a damaged byte has merged it with what followed. A list or dictionary
// without a value is empty. Each of these is a DamagedList.
RowReading recordToValue(const etc_data& row);

// Whether some edition of the game may have written a row under `code` for a key that it now writes under `own`. The
// earlier edition's records came in through the import with the kinds that their format gives: numbers, truth values
// and texts for a scalar, a dictionary for a list, and a missing value for either.
bool mayHaveWritten(std::string_view own, std::string_view code);

// The text of a scalar, as its row would hold it; nothing for any other value.
std::optional<std::string> scalarText(const SaveValue& value);

// Reads "A" or "AA" text. Every value comes back as text.
SaveDictionary csvToDictionary(std::string_view text, std::string_view code);

// Splits a dictionary line at each "&field=" and cuts each piece at its first "&". Piece 0 precedes the first marker.
std::vector<std::string> getParseQuery(std::string_view field, std::string_view line);

} // namespace kelp
