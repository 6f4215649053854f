#pragma once

#include "data/table.h"
#include "data/text_loader.h"

#include <string>
#include <vector>

namespace kelp {

// A small-tank animal: a row of "CharDataMaster".
class CharData {
public:
    static constexpr int CHARACTOR_MAX_STEP = 100;

    explicit CharData(const TableRow& elem);

    // The income a second of one animal at a level, and the price of reaching that level. Level 0 gives 0.
    double getPerformance(int step) const;
    double getCost(int step) const;

    int getIndex() const { return index; }
    const std::string& getName() const { return name; }
    const std::string& getNameTranslation() const { return nameTranslation; }
    int getUnlockGachaLv() const { return unlockGachaLv; }
    int GetDefaultTankID() const { return defaultTankID; }
    int GetSizeType() const { return sizeType; }
    int GetFExp() const { return fExp; }
    int getRarelityRank() const { return _rank; }
    int getMyCategoly() const { return myCategoly; }
    void setMyCategoly(int catNo) { myCategoly = catNo; }

    int index;
    std::string name;            // the stem of its sprite names
    std::string nameTranslation; // what the player reads
    int unlockGachaLv;
    double base_income;
    double income_coef;
    double base_cost;
    double cost_coef;
    int _rank;
    int defaultTankID;
    int sizeType;
    int fExp;

private:
    void createDictionary() const;

    int myCategoly = 0;
    // By level, built on first use.
    mutable std::vector<double> costDic;
    mutable std::vector<double> perfDic;
};

class CharDataMaster {
public:
    CharDataMaster() = default;
    explicit CharDataMaster(const TableRows& dat);

    const CharData& getData(int index) const { return mydata[index]; }
    int getLimit() const { return mydata.size() - 1; }

private:
    Table<CharData> mydata;
};

// A main-tank animal: a row of "BCharDataMaster".
struct BCharaData {
    explicit BCharaData(const TableRow& elem);

    int GetIndex() const { return index; }
    const std::string& GetName() const { return name; }
    const std::string& GetNameTranslated() const { return nameTranslated; }
    int GetRelFishNum() const { return relFishNum; }
    int GetBonusPer() const { return bonusPer; }
    int GetLine() const { return getLine; }

    int index;
    std::string name;           // the stem of its sprite names
    std::string nameTranslated; // what the player reads
    int relFishNum;             // small-tank kinds owned before the DX capsule machine can give it
    int bonusPer;               // percent added to all income
    int getLine;                // DX capsule plays before it can be given
};

// A page of the collection book: a row of "CollectionData".
struct CollectionData {
    explicit CollectionData(const TableRow& elem);

    int GetColIndex() const { return colIndex; }
    bool GetIsBig() const { return isBig; }
    int GetFishIndex() const { return fishIndex; }
    int GetMinSize() const { return minSize; }
    int GetMaxSize() const { return maxSize; }
    const std::string& GetEngName() const { return engName; }
    const std::string& GetDescription() const { return description; }

    int colIndex;
    bool isBig; // `fishIndex` counts main-tank animals
    int fishIndex;
    int minSize; // centimetres
    int maxSize;
    std::string engName; // shown under the display name
    std::string description;
};

class CollectionDataMaster {
public:
    CollectionDataMaster() = default;
    explicit CollectionDataMaster(const TableRows& dat);

    // By the page's number in the book, from 1.
    const CollectionData& getData(int index) const { return mydata[index - 1]; }
    // By small-tank and by main-tank animal. An animal that has no page gets the first one.
    const CollectionData& getNCharaData(int id) const { return mydata[normalIndexList.at(id)]; }
    const CollectionData& getBCharalData(int id) const { return mydata[bIndexList.at(id)]; }
    int GetCount() const { return mydata.size(); }
    int getLimit() const { return mydata.size(); }

private:
    Table<CollectionData, 0> mydata;
    std::vector<int> normalIndexList;
    std::vector<int> bIndexList;
};

} // namespace kelp
