#pragma once

#include "floor/fish.h"

#include <vector>

namespace kelp {

// The animals of one tank, which are children of its node. It chooses how many of each kind a small tank shows; the
// main tank's container derives from it and chooses for itself.
class FishContainer : public Component {
public:
    static constexpr int MAX_NUM_1 = 3; // copies of a tank's only kind
    static constexpr int MAX_NUM_2 = 2; // the same for the two medium size types

    void Init(int tankID, int tankTypeIn);
    // Makes the animals anew, after a swap between tanks.
    virtual void Refresh();
    virtual void SetMovableArea(Rect movableAreaIn);
    virtual Fish& AddFFish(int fishType);
    void SetParentTankType(int type);

    // Until then the first animal of that kind is out of sight.
    void HideNewcomer(int fishType);
    // The first animal of that kind makes its entrance in front while the others hold still behind it.
    void StartNewGetAnime(int fishType);
    void CompleteNewGetAnime();

    // Lets all swim or stops them.
    void SetFishActive(bool isActive);
    // Shows or hides one.
    void SetFishActive(int index, bool isActive);

    // In the order of their making.
    std::vector<Handle<Fish>> fishes;

protected:
    int parentTankType = Fish::SMALL_TANK;
    Rect movableArea{-80.0f, 0.0f, 160.0f, 110.0f};

private:
    int capacity() const { return tankType == 1 ? 6 : 3; }

    int parentTankID = -1;
    int tankType = 0;
};

} // namespace kelp
