#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace kelp {

class Clip;
class SpriteMask;
class Visual;

// Fills in a new node: adds its children and components and sets their links. Nothing in it wakes before it returns.
using Template = std::function<void(Node& root)>;

// The game names its layers; higher ones are drawn in front.
enum class SortingLayer : int { Default = 0 };

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

// A place in the scene tree. Its parent owns it; everyone else holds a Handle.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The names from the top of the tree down to this node, joined by "/".
    std::string path() const;

    // ---- Tree

    Node& addChild(std::string name, Vec2 position = {}, Vec2 size = {});
    // Builds a child whole, then wakes it.
    Node& instantiate(std::string name, const Template& build);

    // Null only for the tree's root, whose children are the top-level nodes.
    Node* parent() const { return parent_; }
    // Becomes the last child of `parent` and keeps its local transform.
    void setParent(Node& parent);
    // The same, but stays where it is on the stage.
    void setParentKeepingPlace(Node& parent);
    // Among its siblings.
    void moveToFront();
    void moveToBack();

    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    // A snapshot, so the loop may change the tree.
    std::vector<Node*> children() const;
    // Follows names joined by "/" down from here, through hidden nodes too. Null if there is none.
    Node* find(std::string_view path) const;
    // The same for a node that must exist: throws.
    Node& at(std::string_view path) const;
    bool isInside(const Node& ancestor) const;

    // Moves to the top level and outlives every scene.
    void keepAcrossScenes();
    // Destroys the node and all below it at the end of the frame. They take no more steps.
    void destroy();
    void destroyChildren();
    bool isDoomed() const;

    // ---- Components

    // Wakes inside this call if the node is visible.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <class T>
    T* findComponent() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    // For a component that must exist: throws.
    template <class T>
    T& get() const {
        T* match = findComponent<T>();
        if (!match)
            throwMissing(typeid(T).name());
        return *match;
    }
    template <class T>
    T& getOrAdd() {
        T* match = findComponent<T>();
        return match ? *match : add<T>();
    }
    // On this node or the nearest above it.
    template <class T>
    T* findAbove() const {
        T* match = findComponent<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }
    // On this node and all below it, hidden ones too, in tree order.
    template <class T>
    std::vector<T*> findAllBelow() const {
        std::vector<T*> matches;
        for (Component* component : componentsBelow(true))
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    // ---- Visibility

    // The node's own switch.
    bool isShown() const { return isShown_; }
    // Shown, along with every node above it.
    bool isVisible() const { return isVisible_; }
    // Runs the wake, enable and disable hooks below it inside this call.
    void setShown(bool isShown);
    void show() { setShown(true); }
    void hide() { setShown(false); }

    // Multiplies everything drawn at and below this node. Kept within 0 to 1. It does not affect touches.
    float alpha() const { return tint_.a; }
    void setAlpha(float alpha) { tint_.a = clamp01(alpha); }
    // The same for red, green and blue; the alpha of `tint` is ignored.
    void setTint(Color tint) { tint_ = tint.withAlpha(tint_.a); }
    Color tint() const { return tint_; }

    // ---- Transform: local to the parent unless the name says world

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    // A negative scale mirrors.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    // Degrees, counter-clockwise, as last set: not wrapped into one turn.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform localTransform() const { return Transform::from(position_, rotation_, scale_); }
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }

    // ---- Rectangle: what a panel fills, a text wraps in, a clip cuts to and a finger hits

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // The point of the rectangle that lies on the node's position; (0.5, 0.5), the centre, by default.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Rect rect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }
    // Ties the node to a point of its parent's rectangle, (0, 1) being the upper-left corner: it follows that point
    // when the parent is resized. Without an anchor, the anchored position is the plain one.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchoredPosition() const { return position_ - anchorPoint(); }
    void setAnchoredPosition(Vec2 offset) { position_ = anchorPoint() + offset; }

    // ---- Drawing order
    //
    // Nodes are drawn in tree order: a parent, then its children first to last. Sorting lifts a node, with what is
    // below it, out of that order; equal sortings keep it. Fingers hit in the reverse order.

    void setSorting(SortingLayer layer, int order = 0) { sorting_ = {layer, order}; }
    void setSortingLayer(SortingLayer layer) { setSorting(layer, sorting().order); }
    void setSortingOrder(int order) { setSorting(sorting().layer, order); }
    // Back into the parent's place.
    void clearSorting() { sorting_.reset(); }
    // Its own, or else the nearest one above it within its group.
    Sorting sorting() const;
    // Everything below a group is sorted within it, starting from the default sorting, and is drawn as one piece.
    void makeSortingGroup() { isSortingGroup_ = true; }

private:
    friend class DrawOrder;
    friend class SceneTree;
    friend class Triggers;

    Node() = default;

    void attach(std::unique_ptr<Component> component);
    void indexComponents();
    std::unique_ptr<Node> detach();
    Vec2 anchorPoint() const;
    void refreshVisibility();
    void propagateVisibility(std::vector<Component*>& affected);
    std::vector<Component*> componentsBelow(bool includeHidden) const;
    void collectComponents(std::vector<Component*>& found, bool includeHidden) const;
    void expireSubtree();
    [[noreturn]] void throwMissing(std::string_view what) const;

    Vec2 position_;
    Vec2 scale_{1.0f, 1.0f};
    float rotation_ = 0.0f;
    Color tint_;
    bool isShown_ = true;
    bool isVisible_ = true;
    bool isBeingBuilt_ = false;
    bool isSortingGroup_ = false;
    bool isKept_ = false;
    bool isDoomed_ = false;
    std::optional<Sorting> sorting_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    // The components that drawing asks for on every frame, found once.
    std::vector<Visual*> visuals_;
    Clip* clip_ = nullptr;
    SpriteMask* mask_ = nullptr;

    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    std::optional<Vec2> anchor_;
    std::string name_;
    std::string tag_;
};

// The path of a node, or of a component's node, for messages.
std::string describe(const Object* object);

} // namespace kelp
