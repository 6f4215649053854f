#pragma once

#include "floor/fish_container.h"

#include <array>
#include <optional>

namespace kelp {

// Who swims in the main tank: one of the large animals that the player owns, and three groups of small-tank animals.
// Each leaves after a while and another, drawn at random, takes its place.
class BFishContainer : public FishContainer {
public:
    static constexpr float TYPE_CHANGE_INTERVAL_BASE = 30.0f;
    static constexpr float TYPE_CHANGE_INTERVAL_PLUS = 30.0f;
    static constexpr float MAIN_TYPE_CHANGE_INTERVAL = 120.0f;

    void Refresh() override;
    void SetMovableArea(Rect movableAreaIn) override;
    // Brings that main-tank animal in at once.
    void SetMainFish(int idx);

    // -1 while there is none.
    int MainType() const { return mainType; }
    const Handle<Fish>& MainFish() const { return mainFish; }

protected:
    void onStep() override;

private:
    static constexpr int groupSize = 3;

    struct Group {
        // Always `groupSize`; those that the species does not need are hidden.
        std::vector<Handle<Fish>> members;
        // Seconds until it leaves; empty while it changes.
        std::optional<float> changeInter;
    };

    using FishContainer::AddFFish;
    Fish& AddFFish(int fishType, int miniIndex);
    void AddBFFish(int fishType);
    void RleaseFish(const Handle<Fish>& fish);
    void SetMainFishChange();
    void SetChangeInterval(int miniIndex);
    void SetTypeChange(int miniIndex);
    Group& group(int miniIndex) { return groups.at(static_cast<std::size_t>(miniIndex) - 1); }
    Rect mainBand() const;

    // The main-tank animals owned.
    std::vector<int> mainList;
    int mainType = -1;
    Handle<Fish> mainFish;
    std::optional<float> mainChangeInter;

    // The small-tank animals owned when the scene began.
    std::optional<std::vector<int>> miniFishList;
    std::array<Group, 3> groups;
};

} // namespace kelp
