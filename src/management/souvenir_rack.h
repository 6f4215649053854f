#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace kelp {

class Image;

// A stall with two shelves, each stocked with copies of one souvenir.
class MiyageRack : public Component {
public:
    static constexpr int shelfCount = 2;

    static MiyageRack& build(Node& parent, Vec2 at);

    // The parent of each stands on the shelf.
    std::vector<Handle<Image>> Rack1Items;
    std::vector<Handle<Image>> Rack2Items;

    // A type of 0 or less empties the shelf.
    void SetTypes(int index, int type);
};

// The gift shop by the entrance. It shows every favourite, and other developed souvenirs at random where there is room.
class MiyageRackManager : public Component {
public:
    static MiyageRackManager& build(Node& entrance);

    std::vector<Handle<MiyageRack>> Racks;
    // The find that belongs at the entrance.
    std::vector<Handle<Node>> Objes;

    void SetMiyage();
    void ResetMiyage() { SetMiyage(); }

protected:
    void onFirstFrame() override { start(Init()); }

private:
    Task Init();
};

} // namespace kelp
