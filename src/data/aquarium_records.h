#pragma once

#include "data/text_loader.h"

#include <array>
#include <string>

namespace kelp {

// A tank on the floor: a row of "TankData".
struct TankData {
    static constexpr int TANK_RANK_MAX = 10;

    explicit TankData(const TableRow& elem);

    int GetTankID() const { return tankID; }
    int GetTankType() const { return tankType; }
    int GetFishRank() const { return fishRank; }
    const std::string& GetTankName() const { return tankName; }
    // The heart coins that it costs to reach a tank rank.
    int GetCost(int rank) const;
    // Replaces the row's prices with a curve that starts from `defCost` and grows by `costCoef` a rank.
    void createDictionary();

    int tankID;
    int tankType; // 0 small, 1 middle
    int fishRank; // where the tank filter lists it
    std::string tankName;
    double defCost = 0.0;
    double costCoef = 0.0;
    std::array<int, TANK_RANK_MAX + 1> costDic{};
};

// A souvenir: a row of "BonusItemData".
struct BonusItemData {
    explicit BonusItemData(const TableRow& elem);

    int GetIndex() const { return index; }
    std::array<std::string, 2> GetNames() const { return {name1, name2}; }
    int GetFishIndex() const { return fishIndex; }
    int GetRelFishIndex() const { return relFishIndex; }
    int GetBonusPer() const { return bonusPer; }
    const std::string& GetExpText() const { return expText; }
    double GetRelCost() const { return relCost; }

    int index;
    std::string name1; // ends with a blank if there is a second part, since sharing joins the two as they are
    std::string name2; // the title's second line, or empty
    int fishIndex;     // the animal that pictures it, or 0 when it has a picture of its own
    int relFishIndex;  // the animal whose first catch unlocks it; main-tank animals count from 1001
    int bonusPer;      // percent added to all income
    std::string expText;
    double relCost;
};

// A tank background that the DX capsule machine gives: a row of "ThemeData".
struct ThemeData {
    explicit ThemeData(const TableRow& elem);

    int GetTankType() const { return tankType; }
    int GetThemeNo() const { return themeNo; }
    int GetReqFSNum() const { return reqFSNum; }
    const std::string& GetThemeName() const { return themeName; }

    int tankType; // 0 the tanks on the floor, 1 the main tank
    int themeNo;
    int reqFSNum; // fishing stages released before it can be given
    std::string themeName;
};

// An ornament for the main tank: a row of "AcceData".
struct AcceData {
    explicit AcceData(const TableRow& elem);
    AcceData(int index, std::string name1, std::string name2, std::string nameTranslation1,
             std::string nameTranslation2, int condi, int fishIndex);

    int GetIndex() const { return index; }
    std::array<std::string, 2> GetName() const { return {name1, name2}; }
    std::array<std::string, 2> GetNameTranslation() const { return {nameTranslation1, nameTranslation2}; }
    int GetCondi() const { return condi; }
    int GetFishIndex() const { return fishIndex; }

    std::string spriteName() const;
    // The display name on one line.
    std::string displayName() const;

    int index;
    std::string name1; // the two parts of its sprite name; the second may be blank
    std::string name2;
    std::string nameTranslation1; // the two lines that the player reads
    std::string nameTranslation2;
    int condi;     // small-tank kinds owned before it unlocks
    int fishIndex; // the animal that presents it

private:
    bool hasSecondName() const { return !name2.empty() && name2 != " "; }
};

} // namespace kelp
