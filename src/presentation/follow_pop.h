#pragma once

#include "frame/launchers.h"
#include "ui/pop_window.h"

namespace kelp {

// Invites the player to follow the maker's social page. It stays open while the page does.
class LinePop : public PopWindow {
public:
    static LinePop& build(Node& parent);

    Handle<Node> AddButton;

protected:
    void setUp() override { bindClick(this, AddButton, MyUtil::instagramFriend); }
};

} // namespace kelp
