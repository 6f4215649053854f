/*
 * Helpers that turn amounts, times, names and lists into text, and texts back into values. The
 * money formats share moneyDigits(), which picks a unit and cuts the amount to three decimals, and
 * myTani(), which names the unit. List texts separate items with commas and inner lists with tabs,
 * and the readers and writers have to agree on both. withArticle() builds on isPluralName() and
 * beginsWithVowelSound().
 */
#include "frame/util.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "frame/value_text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace kelp::MyUtil {
namespace {

// A little over a third, so that exact powers of 1000 start their unit.
constexpr double SHOSU = 0.33333333333334;
constexpr int MAX_TANI = 52;
// Literals, because repeated division drifts.
constexpr std::array<double, MAX_TANI + 1> myKeta = {
    1.0,    1e-3,   1e-6,   1e-9,   1e-12,  1e-15,  1e-18,  1e-21,  1e-24,  1e-27,  1e-30,  1e-33,  1e-36,  1e-39,
    1e-42,  1e-45,  1e-48,  1e-51,  1e-54,  1e-57,  1e-60,  1e-63,  1e-66,  1e-69,  1e-72,  1e-75,  1e-78,  1e-81,
    1e-84,  1e-87,  1e-90,  1e-93,  1e-96,  1e-99,  1e-102, 1e-105, 1e-108, 1e-111, 1e-114, 1e-117, 1e-120, 1e-123,
    1e-126, 1e-129, 1e-132, 1e-135, 1e-138, 1e-141, 1e-144, 1e-147, 1e-150, 1e-153, 1e-156};

// Expects 1 to MAX_TANI: 1 gives "A", 26 "Z", 27 "Za" and 52 "Zz".
std::string myTani(int unit) {
    if (unit <= 26)
        return {static_cast<char>('A' + unit - 1)};
    return {'Z', static_cast<char>('a' + unit - 27)};
}

struct MoneyDigits {
    int whole;
    int thousandths;
    int unit;
};

// The unit counts the factors of 1000 in the amount. For 1,234,567 log10 is about 6.09 and a third
// of that 2.03, so the unit is 2; scaled becomes 1234, which splits into 1 and 234 and is shown as
// "1.234B".
MoneyDigits moneyDigits(double amount) {
    constexpr MoneyDigits largest{999, 999, MAX_TANI};
    // Written as a negation so that NaN lands here too, along with zero and negative amounts.
    if (!(amount > 0))
        return {0, 0, 1};
    const double magnitude = std::log10(amount) * SHOSU;
    // Amounts from about 1e159 up, infinity included, stop here, before the cast to int and before
    // myKeta could be read past its end.
    if (magnitude >= MAX_TANI + 1)
        return largest;

    // Amounts under 1000 are shown as a fraction of the first unit: 500 becomes "0.500A".
    const int unit = std::max(static_cast<int>(magnitude), 1);
    const int scaled = static_cast<int>(amount * 1000 * myKeta[unit]);
    const int whole = scaled / 1000;
    const int thousandths = scaled % 1000;
    // Decimals are cut off, except that .999 is taken for a whole number that lost its last bit.
    if (thousandths < 999)
        return {whole, thousandths, unit};
    if (whole + 1 < 999)
        return {whole + 1, 0, unit};
    return unit < MAX_TANI ? MoneyDigits{1, 0, unit + 1} : largest;
}

constexpr std::chrono::sys_days YEAR_ONE = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days YEAR_10000 = std::chrono::year{10000} / 1 / 1;

template <class T>
T parseOrThrow(std::string_view text) {
    if (auto value = valueFromText<T>(text))
        return *value;
    throw std::invalid_argument(fmt::format("cannot parse \"{}\"", text));
}

// An empty item becomes T{} instead of a parse error: "1,,3" reads as 1, 0, 3 for int.
template <class T>
std::vector<T> readList(std::string_view text) {
    std::vector<T> list;
    for (const auto item : splitText(text, ","))
        list.push_back(item.empty() ? T{} : parseOrThrow<T>(item));
    return list;
}

// An empty cell is kept as an empty list, so the lists after it do not change their positions.
template <class T>
std::vector<std::vector<T>> readLists(std::string_view text) {
    std::vector<std::vector<T>> lists;
    for (const auto cell : splitText(text, "\t"))
        lists.push_back(cell.empty() ? std::vector<T>{} : readList<T>(cell));
    return lists;
}

} // namespace

std::string getMoneyFormatL5(double amount) {
    const auto digits = moneyDigits(amount);
    return fmt::format("{}.{:02}{}", digits.whole, digits.thousandths / 10, myTani(digits.unit));
}

std::string getMoneyFormat(double amount) {
    const auto digits = moneyDigits(amount);
    return fmt::format("{}.{:03}{}", digits.whole, digits.thousandths, myTani(digits.unit));
}

std::string numberFormat(std::int64_t n) {
    std::string text = std::to_string(n);
    const std::size_t firstDigit = n < 0 ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come. firstDigit
    // keeps a comma from following the sign: -123456 gives "-123,456".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, ",");
    return text;
}

int Int(std::string_view text) {
    return parseOrThrow<int>(text);
}

int Int(const char* text) {
    return text ? Int(std::string_view(text)) : 0;
}

int Int(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // floor() makes -1.5 into -2, where the cast alone would give -1. The clamp is done in double,
    // which holds both int limits exactly, and comes before the cast, as casting a value out of
    // range is undefined.
    return static_cast<int>(std::clamp<double>(std::floor(value), Limits::min(), Limits::max()));
}

int xGetRandom(int min, int max) {
    return randomInt(min, max);
}

std::int64_t GetMsec() {
    return MSEC_OF_1970 + localMilliseconds();
}

DateTime GetDayByMsec(std::int64_t msec) {
    using namespace std::chrono;
    // The last millisecond of the year 9999. Input is held between 0, which is midnight on 1
    // January of year 1, and this; 86,400,000 is one day after 0.
    const milliseconds last = YEAR_10000 - YEAR_ONE - 1ms;
    const auto moment = YEAR_ONE + std::clamp(milliseconds(msec), 0ms, last);
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::int64_t getElapsedTime(std::int64_t prevTime) {
    // A prevTime of 0 or less gives 0. So does one that lies ahead of now, as can happen when the
    // local clock is set back.
    return prevTime <= 0 ? 0 : std::max<std::int64_t>(GetMsec() - prevTime, 0);
}

std::string MSecToMMSS(std::int64_t msec) {
    // Minutes are not carried into hours: 3,725,000 ms gives "62:05".
    return fmt::format("{:02}:{:02}", msec / 60'000, msec / 1000 % 60);
}

std::string MSecToMSS(std::int64_t msec) {
    return fmt::format("{}:{:02}", msec / 60'000, msec / 1000 % 60);
}

std::string HanToZenNum(std::string_view text) {
    constexpr std::array wideDigits = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string result;
    for (const char c : text) {
        // Other bytes are copied as they are, which keeps multi-byte UTF-8 characters whole, since
        // none of their bytes is an ASCII digit.
        if (c >= '0' && c <= '9')
            result += wideDigits[c - '0'];
        else
            result += c;
    }
    return result;
}

namespace {

std::string_view lastWord(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    if (end == std::string_view::npos)
        return {};
    name = name.substr(0, end + 1);
    const std::size_t space = name.find_last_of(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

bool isVowel(char c) {
    return std::string_view("AEIOUaeiou").find(c) != std::string_view::npos;
}

// Whether a name is said with a vowel first. A "U" before one consonant and a vowel is said "you", as in
// "Ukulele"; an "X" on its own is said "ex", as in "X-ray".
bool beginsWithVowelSound(std::string_view name) {
    constexpr std::array silentH{"Hour", "Honest", "Honour", "Heir"};
    if (name.empty())
        return false;
    if (std::ranges::any_of(silentH, [name](std::string_view word) { return name.starts_with(word); }))
        return true;
    if (name[0] == 'X')
        return name.size() == 1 || !isVowel(name[1]);
    // "Ukulele" gets "a", but "Urchin" has two consonants after the U and gets "an".
    if (name[0] == 'U' && name.size() > 2 && !isVowel(name[1]) && isVowel(name[2]))
        return false;
    return isVowel(name[0]);
}

} // namespace

bool isPluralName(std::string_view name) {
    // Species names that end like plurals but are one animal, and things that are counted as a mass.
    constexpr std::array singulars{"Sweetlips", "Chromis", "Anthias"};
    constexpr std::array masses{"Krill"};
    const std::string_view word = lastWord(name);
    // A mass name is no plural, but true makes withArticle() leave out the article.
    if (std::ranges::find(masses, word) != masses.end())
        return true;
    if (std::ranges::find(singulars, word) != singulars.end())
        return false;
    // "Tangs" is plural; "Bass" and "Octopus" are not. The length test comes first because back()
    // must not be called on the empty word of a blank name.
    return word.size() > 2 && word.back() == 's' && !word.ends_with("ss") && !word.ends_with("us");
}

std::string withArticle(std::string_view name) {
    if (isPluralName(name))
        return std::string(name);
    return fmt::format("{} {}", beginsWithVowelSound(name) ? "an" : "a", name);
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \n\r";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

template <class T>
std::string ListToString(const std::vector<T>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i > 0 ? "," : "") + valueToText(list[i]);
    return text;
}

template <class T>
std::string ListListToString(const std::vector<std::vector<T>>& lists) {
    std::string text;
    for (std::size_t i = 0; i < lists.size(); ++i)
        text += (i > 0 ? "\t" : "") + ListToString(lists[i]);
    return text;
}

// The templates are defined in this file, so other files can link against just the element types
// instantiated here; a new type needs its own pair of lines.
template std::string ListToString(const std::vector<int>&);
template std::string ListToString(const std::vector<float>&);
template std::string ListToString(const std::vector<std::string>&);
template std::string ListToString(const std::vector<bool>&);
template std::string ListListToString(const std::vector<std::vector<int>>&);
template std::string ListListToString(const std::vector<std::vector<float>>&);
template std::string ListListToString(const std::vector<std::vector<std::string>>&);
template std::string ListListToString(const std::vector<std::vector<bool>>&);

// This reader and the ones below throw std::invalid_argument on an item that is not empty and
// cannot be parsed, so the caller gets no partial list.
std::vector<int> StringToList(std::string_view text) {
    return readList<int>(text);
}

std::vector<float> StringToFloatList(std::string_view text) {
    return readList<float>(text);
}

std::vector<std::string> StringToStringList(std::string_view text) {
    return readList<std::string>(text);
}

std::vector<bool> StringToBoolList(std::string_view text) {
    return readList<bool>(text);
}

std::vector<std::vector<int>> StringToListList(std::string_view text) {
    return readLists<int>(text);
}

std::vector<std::vector<float>> StringToFloatListList(std::string_view text) {
    return readLists<float>(text);
}

std::vector<std::vector<std::string>> StringToStringListList(std::string_view text) {
    return readLists<std::string>(text);
}

std::vector<std::vector<bool>> StringToBoolListList(std::string_view text) {
    return readLists<bool>(text);
}

} // namespace kelp::MyUtil
