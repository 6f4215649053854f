/*
 * Holds the parts of the singleton templates that need no template: the search for a live manager,
 * the node for a new one, and readable type names.
 */
#include "frame/singleton.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

#include <cstdlib>
#include <cxxabi.h>

namespace kelp {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // "kelp::AdManager" becomes "AdManager". Without a colon rfind() gives npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

namespace detail {

Component* findManager(bool (*matches)(const Component&)) {
    for (Component* component : sceneTree().root().findAllBelow<Component>())
        if (component->node().isVisible() && !component->isDoomed() && matches(*component))
            return component;
    return nullptr;
}

Node& makeManagerNode(const std::type_info& type) {
    Node& node = sceneTree().root().addChild("__" + typeName(type));
    node.keepAcrossScenes();
    return node;
}

void logMissingManager(const std::type_info& type) {
    logError("{}is nothing", typeName(type));
}

} // namespace detail

} // namespace kelp
