#pragma once

#include "data/save/save_value.h"

#include <utility>

namespace kelp {

// A bag of named values, the shape of the earlier edition's records. Reading a name that is not there gives a missing
// value.
class MyDynamicObject {
public:
    static MyDynamicObject Create() { return {}; }

    template <class T>
    static T DeepClone(const T& value) {
        return MySQLUtility::DeepCopy(value);
    }

    SaveValue get(const std::string& name) const {
        const SaveValue* value = data.find(name);
        return value ? *value : SaveValue{};
    }
    void set(const std::string& name, SaveValue value) { data[name] = std::move(value); }
    bool deleteMember(const std::string& name) { return data.erase(name); }
    void clear() { data = {}; }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : data)
            keys.push_back(entry.key);
        return keys;
    }

    void copyParams(const SaveDictionary& source) { data = source; }
    void setData(SaveDictionary&& source) { data = std::move(source); }
    SaveDictionary getDeepCopy() const { return data; }

private:
    SaveDictionary data;
};

} // namespace kelp
