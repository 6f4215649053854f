#pragma once

#include "engine/scene/node.h"

#include <typeinfo>

namespace kelp {

// A class's own name, without its namespace: "SoundManager".
std::string typeName(const std::type_info& type);

namespace detail {
// The first live component that `matches`, or null.
Component* findManager(bool (*matches)(const Component&));
// A node named "__" and the type's name, kept across scenes.
Node& makeManagerNode(const std::type_info& type);
void logMissingManager(const std::type_info& type);

template <class T>
T* findManager() {
    return static_cast<T*>(findManager([](const Component& each) { return dynamic_cast<const T*>(&each) != nullptr; }));
}
} // namespace detail

// The base of the managers that last as long as the game: `class SoundManager : public Singleton<SoundManager>`.
// The instance is held by handle, so the next game in the same process starts without one.
template <class T>
class Singleton : public Component {
public:
    // Finds the manager in the scene or makes it. A manager that asks for itself while it wakes finds itself.
    static T& Instance() {
        if (!_instance)
            _instance = detail::findManager<T>();
        if (!_instance)
            _instance = detail::makeManagerNode(typeid(T)).template add<T>();
        return *_instance;
    }

    // Null unless the manager has been asked for; for destroy hooks, which must not bring one back.
    static T* existing() { return _instance.get(); }

protected:
    // The instance keeps its node across scenes and answers true; any other destroys its node.
    bool claimInstance() {
        const bool isInstance = &Instance() == this;
        if (isInstance)
            node().keepAcrossScenes();
        else
            node().destroy();
        return isInstance;
    }

private:
    static inline Handle<T> _instance;
};

// Like Singleton, but it never makes one.
template <class T>
class SingletonFinder : public Component {
public:
    static T* Instance() {
        if (!_instance)
            _instance = detail::findManager<T>();
        if (!_instance)
            detail::logMissingManager(typeid(T));
        return _instance.get();
    }

private:
    static inline Handle<T> _instance;
};

} // namespace kelp
