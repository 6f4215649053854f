/*
 * Implements the comparison of stored values and the dictionary, which keeps its entries in a
 * vector for their order and a map from key to position for lookup. The two must change together:
 * a key's position in the map has to be its index in the vector.
 */
#include "data/save/save_value.h"

#include <algorithm>
#include <bit>

namespace kelp {
namespace {

// A float widens to double without loss, so one comparison of bits serves both. A NaN can equal
// itself here, which == would deny.
template <class T>
bool same(const T& left, const T& right) {
    if constexpr (std::is_floating_point_v<T>)
        return std::bit_cast<std::uint64_t, double>(left) == std::bit_cast<std::uint64_t, double>(right);
    else
        return left == right;
}

template <class T>
bool same(const SaveList<T>& left, const SaveList<T>& right) {
    return std::ranges::equal(left, right,
                              [](const auto& a, const auto& b) { return a && b ? same(*a, *b) : !a && !b; });
}

} // namespace

SaveDictionary::SaveDictionary() = default;

const SaveValue* SaveDictionary::find(const std::string& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].value;
}

// The reference holds only until a key is added or erased, as the vector may then move its
// entries.
SaveValue& SaveDictionary::operator[](const std::string& key) {
    const auto [found, isNew] = positions.try_emplace(key, entries.size());
    if (isNew)
        entries.push_back({key, {}});
    return entries[found->second].value;
}

bool SaveDictionary::erase(const std::string& key) {
    const auto found = positions.find(key);
    if (found == positions.end())
        return false;
    const std::size_t position = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Each later entry has moved down by one: erasing a from a, b, c leaves b at 0 and c at 1.
    // Without this step find() would return another key's value.
    for (std::size_t i = position; i < entries.size(); ++i)
        positions[entries[i].key] = i;
    return true;
}

const SaveEntry* SaveDictionary::begin() const {
    return entries.data();
}

const SaveEntry* SaveDictionary::end() const {
    return entries.data() + entries.size();
}

bool SaveDictionary::operator==(const SaveDictionary& other) const {
    return size() == other.size() && std::ranges::all_of(entries, [&](const SaveEntry& entry) {
               const SaveValue* theirs = other.find(entry.key);
               return theirs && *theirs == entry.value;
           });
}

// The indices are compared first, so that as<T>() cannot be null.
bool SaveValue::operator==(const SaveValue& other) const {
    return index() == other.index() &&
           std::visit([&]<class T>(const T& mine) { return same(mine, *other.as<T>()); }, variant());
}

} // namespace kelp
