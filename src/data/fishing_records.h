#pragma once

#include "data/text_loader.h"

#include <array>
#include <string>
#include <vector>

namespace kelp {

// A fishing stage: a row of "FStageData".
struct FStageData {
    static constexpr int INDEX_CNT_MAX = 7;

    explicit FStageData(const TableRow& elem);

    int GetStageNo() const { return stageNo; }
    const std::string& GetStageName() const { return stageName; }
    int GetReqLevel() const { return reqLevel; }
    int GetExpBonus() const { return expBonus; }
    double GetReleaseCost() const { return releaseCost; }
    int GetFishIndexCount() const { return static_cast<int>(fishIndexes.size()); }
    std::vector<int> GetFishIndexList() const { return fishIndexes; }

    int stageNo;
    std::string stageName; // "Night" or "Strange" in it makes the scene dark
    int reqLevel;
    int expBonus;
    double releaseCost;
    std::vector<int> fishIndexes;
};

// How often each of a stage's animals appears: the table "FishingPer". Each of its ten columns is a profile that has
// one chance for each position in the stage's list.
class FishingPerData {
public:
    static constexpr int PROFILE_NUM = 10;
    static constexpr int COUNT_THRE = 6;

    FishingPerData() = default;
    explicit FishingPerData(const TableRows& dat);

    // The profile that `fishingCount` casts have worked up to. `maxFishIndex` is the stage's number of animals.
    int GetPerStage(int fishingCount, int maxFishIndex, int stageNo) const;
    // Seven fractions. The further the player's level is above the stage's, the likelier its last animals are.
    std::vector<float> GetPerList(int fishingCount, int maxFishIndex, int stageNo, int levelDiff) const;

private:
    std::array<std::vector<float>, PROFILE_NUM> percentList;
    std::array<int, PROFILE_NUM> countThres{}; // only their number matters
};

// What the golden boot of a stage holds: a row of "ObjeData".
struct ObjeData {
    // The spot that stands for a place of its own on the floor.
    static constexpr int OWN_PLACE = 20;

    explicit ObjeData(const TableRow& elem);

    int GetIndex() const { return index; }
    const std::string& GetName() const { return name; }
    int GetTankIndex() const { return tankID; }
    int GetPosIndex() const { return posInidex; }
    int GetSize() const { return size; }
    const std::string& GetExpText() const { return expText; }
    std::string spriteName() const;

    int index;
    std::string name;
    int tankID;    // the tank beside which it stands, or -1 for the entrance
    int posInidex; // that tank's viewing spot, from 1; 20 is a place of its own
    int size;      // spots taken
    std::string expText;
};

// A fortune of the goldfish-scooping game: a row of "OmikujiData".
struct OmikujiData {
    explicit OmikujiData(const TableRow& elem);

    int GetIndex() const { return index; }
    int GetResultType() const { return type; }
    const std::string& GetContentText() const { return content; }

    int index;
    int type; // the number of its luck stamp
    std::string content;
};

} // namespace kelp
