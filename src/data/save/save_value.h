#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kelp {

// Any element of a stored list may be missing, and so may an inner list.
template <class T>
using SaveList = std::vector<std::optional<T>>;
template <class T>
using SaveList2D = SaveList<SaveList<T>>;

struct SaveEntry;
struct SaveValue;

// Values by key, in the order in which the keys were added.
class SaveDictionary {
public:
    SaveDictionary();

    // Null if the key is absent.
    const SaveValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return positions.contains(key); }
    // Adds the key with a missing value if it is absent.
    SaveValue& operator[](const std::string& key);
    // False if the key was absent.
    bool erase(const std::string& key);

    std::size_t size() const { return positions.size(); }
    const SaveEntry* begin() const;
    const SaveEntry* end() const;

    bool operator==(const SaveDictionary& other) const;

private:
    std::vector<SaveEntry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

template <class... Scalar>
using SaveVariantOf =
    std::variant<std::monostate, Scalar..., SaveList<Scalar>..., SaveList2D<Scalar>..., SaveDictionary>;
using SaveVariant = SaveVariantOf<std::string, float, std::int32_t, bool, std::uint32_t, double, std::int64_t>;

// Anything that the save table can hold. Copies are deep.
struct SaveValue : SaveVariant {
    using SaveVariant::SaveVariant;

    const SaveVariant& variant() const { return *this; }
    bool isMissing() const { return index() == 0; }

    // Null unless the value is of exactly that kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&variant());
    }

    // Kinds must match, and reals must have the same bits: 0.0 and -0.0 differ, as their texts do.
    bool operator==(const SaveValue& other) const;
};

struct SaveEntry {
    std::string key;
    SaveValue value;
};

namespace MySQLUtility {

template <class T>
T DeepCopy(const T& value) {
    return value;
}

inline bool ValueEquals(const SaveValue& left, const SaveValue& right) {
    return left == right;
}

} // namespace MySQLUtility

} // namespace kelp
