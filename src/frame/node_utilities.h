#pragma once

#include "engine/scene/node.h"

namespace kelp {

namespace MyUtil {

inline std::string GetHierarchyPath(const Node& self) {
    return self.path();
}
// Whether a tap on the node's position would reach a node of its name. It logs what is in the way.
bool IsButtonClickable(const Node& item);
// Move a node along its own axis by `power` times half of what the stage is short of the display.
void dispAdjustX(Node& target, float power);
void dispAdjustY(Node& target, float power);

} // namespace MyUtil

namespace ComponentExtensions {

// Appends every node of that name at or below the component's own, in tree order.
void FindDeep(const Component& self, std::string_view name, std::vector<Handle<Node>>& addList, bool includeInactive);

} // namespace ComponentExtensions

// Sets or adds to one axis, or both, of a node's transform. The stage is flat: there is no depth, and the only angle
// is the one about z.
namespace TransformExtension {

// clang-format off
inline void SetPosition(Node& node, float x, float y)      { node.setWorldPosition({x, y}); }
inline void SetPositionX(Node& node, float x)              { SetPosition(node, x, node.worldPosition().y); }
inline void SetPositionY(Node& node, float y)              { SetPosition(node, node.worldPosition().x, y); }
inline void AddPosition(Node& node, float x, float y)      { node.setWorldPosition(node.worldPosition() + Vec2{x, y}); }
inline void AddPositionX(Node& node, float x)              { AddPosition(node, x, 0.0f); }
inline void AddPositionY(Node& node, float y)              { AddPosition(node, 0.0f, y); }

inline void SetLocalPosition(Node& node, float x, float y) { node.setPosition({x, y}); }
inline void SetLocalPositionX(Node& node, float x)         { node.setX(x); }
inline void SetLocalPositionY(Node& node, float y)         { node.setY(y); }
inline void AddLocalPosition(Node& node, float x, float y) { node.setPosition(node.position() + Vec2{x, y}); }
inline void AddLocalPositionX(Node& node, float x)         { AddLocalPosition(node, x, 0.0f); }
inline void AddLocalPositionY(Node& node, float y)         { AddLocalPosition(node, 0.0f, y); }

inline void SetLocalScale(Node& node, float x, float y)    { node.setScale({x, y}); }
inline void SetLocalScaleX(Node& node, float x)            { node.setScaleX(x); }
inline void SetLocalScaleY(Node& node, float y)            { node.setScaleY(y); }
inline void AddLocalScale(Node& node, float x, float y)    { node.setScale(node.scale() + Vec2{x, y}); }
inline void AddLocalScaleX(Node& node, float x)            { AddLocalScale(node, x, 0.0f); }
inline void AddLocalScaleY(Node& node, float y)            { AddLocalScale(node, 0.0f, y); }

inline void SetLocalEulerAnglesZ(Node& node, float z)      { node.setRotation(z); }
inline void AddLocalEulerAnglesZ(Node& node, float z)      { node.setRotation(node.rotation() + z); }
inline void AddEulerAnglesZ(Node& node, float z)           { AddLocalEulerAnglesZ(node, z); }
// clang-format on
void SetEulerAnglesZ(Node& node, float z);

} // namespace TransformExtension

} // namespace kelp
