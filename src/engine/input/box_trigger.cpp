/*
 * Keeps the list of enabled boxes, answers which of them lie under a point, and tells components
 * when two boxes begin to overlap. Boxes enter and leave the list through their enable and disable
 * hooks. Once a step, the overlapping pairs are worked out anew and compared with those of the
 * step before, so a lasting contact is reported once.
 */
#include "engine/input/box_trigger.h"

#include "engine/engine.h"

#include <algorithm>

namespace kelp {

void BoxTrigger::onEnable() {
    engine().triggers().boxes_.push_back(this);
}

void BoxTrigger::onDisable() {
    Triggers& triggers = engine().triggers();
    std::erase(triggers.boxes_, this);
    // Forgetting its contacts lets a box that is enabled again report an overlap afresh, and
    // leaves no pointer to it behind.
    std::erase_if(triggers.contacts_, [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

std::vector<Handle<Node>> raycastBoxes(Vec2 world) {
    std::vector<Handle<Node>> hits;
    // Inserting at the front puts the box enabled last first among the hits.
    for (const BoxTrigger* box : engine().triggers().boxes_)
        if (box->worldBox().contains(world))
            hits.emplace(hits.begin(), box->node());
    return hits;
}

void Triggers::reportNewContacts() {
    std::vector<Rect> places;
    places.reserve(boxes_.size());
    for (const BoxTrigger* box : boxes_)
        places.push_back(box->worldBox());

    const std::vector<Contact> before = std::exchange(contacts_, {});
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        for (std::size_t j = i + 1; j < boxes_.size(); ++j)
            if (places[i].overlaps(places[j]))
                contacts_.emplace_back(boxes_[i], boxes_[j]);

    // A copy, because a listener may disable boxes.
    for (const Contact& contact : std::vector(contacts_)) {
        // Pairs compare by order, which holds because boxes keep their places in the list while
        // enabled.
        if (std::ranges::find(before, contact) != before.end() || !contact.first->isActive() ||
            !contact.second->isActive())
            continue;
        tell(*contact.first, *contact.second);
        tell(*contact.second, *contact.first);
    }
}

void Triggers::tell(BoxTrigger& box, BoxTrigger& other) {
    const auto& components = box.node().components_;
    // Goes by index and reads the size anew, since a hook may add components and move the list's
    // storage.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->isActive())
            components[i]->runHook(&Component::onTriggerEnter, other);
}

} // namespace kelp
