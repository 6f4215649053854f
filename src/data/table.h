#pragma once

#include <cstddef>
#include <vector>

namespace kelp {

// A read-only list of master records that is indexed by id, starting at `First`. Any other index throws
// std::out_of_range. A range-for visits the records in order.
template <typename Record, int First = 1>
class Table {
public:
    const Record& operator[](int id) const { return records_.at(static_cast<std::size_t>(id) - First); }
    bool contains(int id) const { return id >= First && id < size(); }
    // One more than the last id: a table that starts at 1 counts its empty entry 0.
    int size() const { return static_cast<int>(records_.size()) + First; }

    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    void append(Record record) { records_.push_back(std::move(record)); }

private:
    std::vector<Record> records_;
};

} // namespace kelp
