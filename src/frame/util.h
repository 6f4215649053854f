#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The formats and small utilities that every screen shares.
namespace kelp::MyUtil {

// The side that a visitor's standing spot faces.
enum class DIR { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

// ---- Money and numbers

// Money as the player sees it: "12.34A". Each unit ("A" to "Z", then "Za" to "Zz") is another factor of 1000, and
// less than a thousand shows as a fraction of "A". A negative amount or NaN shows as zero.
std::string getMoneyFormatL5(double amount);
// The same with three decimals.
std::string getMoneyFormat(double amount);
// "1,000,000"
std::string numberFormat(std::int64_t n);

// Text that is no integer throws std::invalid_argument; a null pointer is 0.
int Int(std::string_view text);
int Int(const char* text);
inline int Int(int value) {
    return value;
}
// Rounds down.
int Int(float value);

// Both ends are included.
int xGetRandom(int min, int max);

// ---- Time

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool isSameDay(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

// GetMsec() at the start of 1970, from where the engine and the system count.
inline constexpr std::int64_t MSEC_OF_1970 = 62'135'596'800'000;

// Local time in milliseconds since 1 January of year 1: the base of every stored moment.
std::int64_t GetMsec();
// The inverse of GetMsec, held within the years 1 to 9999.
DateTime GetDayByMsec(std::int64_t msec);
// Milliseconds since `prevTime`; 0 if that is unset or in the future.
std::int64_t getElapsedTime(std::int64_t prevTime);
// Countdowns: "04:05" and "4:05".
std::string MSecToMMSS(std::int64_t msec);
std::string MSecToMSS(std::int64_t msec);

// ---- Text

// Replaces the ASCII digits by their full-width forms, as Japanese text sets numbers. No screen calls it: the game's
// text is English, which keeps plain digits.
std::string HanToZenNum(std::string_view text);
// Whether an English name stands for more than one thing ("Moss Balls") or for a mass ("Antarctic Krill"),
// so that it takes no article and a plural verb.
bool isPluralName(std::string_view name);
// The name as a sentence puts it: "a Blue Tang", "an Orca", "an Hourglass", "a Ukulele", "Moss Balls".
std::string withArticle(std::string_view name);
// Drops blanks and line ends from both ends. Tabs stay.
std::string trim(std::string_view text);

// ---- Lists of int, float, std::string or bool as text: "," between items and a tab between inner lists

template <class T>
std::string ListToString(const std::vector<T>& list);
template <class T>
std::string ListListToString(const std::vector<std::vector<T>>& lists);

// An empty item reads as zero and an empty cell as an empty list. Other bad items throw std::invalid_argument.
std::vector<int> StringToList(std::string_view text);
std::vector<float> StringToFloatList(std::string_view text);
std::vector<std::string> StringToStringList(std::string_view text);
std::vector<bool> StringToBoolList(std::string_view text);
std::vector<std::vector<int>> StringToListList(std::string_view text);
std::vector<std::vector<float>> StringToFloatListList(std::string_view text);
std::vector<std::vector<std::string>> StringToStringListList(std::string_view text);
std::vector<std::vector<bool>> StringToBoolListList(std::string_view text);

} // namespace kelp::MyUtil
