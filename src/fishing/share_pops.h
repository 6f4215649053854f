#pragma once

#include "ui/share_pop_base.h"

namespace kelp {

// Shares a first catch, stamped on a sheet of print paper: the animal itself, or its print when that is what the card
// shows.
class NewSharePop : public SharePopBase {
public:
    // A print is the animal in grey, tinted with this.
    static constexpr Color printInk = Color::bytes(120, 128, 150, 235);

    void SetFish(const std::string& fishName, const Sprite& fishSp, bool isPrint = false);
};

// Shares what the golden boot held.
class ObjeSharePop : public SharePopBase {
public:
    void SetItem(const std::string& itemName, const Sprite& fishSp);
};

// Shares the scene's photograph of the bucket.
class ResultSharePop : public SharePopBase {
public:
    void SetData(const Sprite& spIn, int count);
    void SetSprite(const Sprite& spIn) { setPicture(spIn.toPicture()); }
    // In place of a photograph: draws each animal where its node lies in the bucket.
    void CreateShareImage(const std::vector<Sprite>& fishSps, const std::vector<Handle<Node>>& transList);
};

} // namespace kelp
