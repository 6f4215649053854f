/*
 * Reads tanks, souvenirs, backgrounds and ornaments from table rows. Tanks hold a price for each
 * rank, either from the row or from a curve that overwrites it, and ornaments put their names
 * together from two parts.
 */
#include "data/aquarium_records.h"

#include <algorithm>
#include <climits>

namespace kelp {

TankData::TankData(const TableRow& elem)
    : tankID(elem.integer(0)), tankType(elem.integer(1)), fishRank(elem.integer(2)), tankName(elem.text(3)) {
    // Rank 2 is in column 4 and rank 10 in column 12. Ranks 0 and 1 keep the price 0.
    for (int rank = 2; rank <= TANK_RANK_MAX; ++rank)
        costDic[rank] = elem.integer(rank + 2);
}

int TankData::GetCost(int rank) const {
    // A rank above 10 costs the same as rank 10, and one below 0 costs nothing.
    return costDic[std::clamp(rank, 0, TANK_RANK_MAX)];
}

void TankData::createDictionary() {
    double cost = defCost;
    for (int rank = 2; rank <= TANK_RANK_MAX; ++rank) {
        // Multiplies before storing: with defCost 100 and costCoef 2, rank 2 costs 200 and rank 3
        // costs 400.
        cost *= costCoef;
        // Converting a double that doesn't fit an int is undefined, so it is clamped first.
        costDic[rank] = static_cast<int>(std::clamp<double>(cost, INT_MIN, INT_MAX));
    }
}

BonusItemData::BonusItemData(const TableRow& elem)
    : index(elem.integer(0)), name1(elem.text(1)), name2(elem.text(2)), fishIndex(elem.integer(3)),
      relFishIndex(elem.integer(4)), bonusPer(elem.integer(5)), expText(elem.paragraph(6)),
      relCost(elem.real(7) * 1000) {}

ThemeData::ThemeData(const TableRow& elem)
    : tankType(elem.integer(0)), themeNo(elem.integer(1)), reqFSNum(elem.integer(2)), themeName(elem.text(3)) {}

AcceData::AcceData(const TableRow& elem)
    : index(elem.integer(0)), name1(elem.text(1)), name2(elem.text(2)), nameTranslation1(elem.text(3)),
      nameTranslation2(elem.text(4)), condi(elem.integer(5)), fishIndex(elem.integer(6)) {}

AcceData::AcceData(int index, std::string name1, std::string name2, std::string nameTranslation1,
                   std::string nameTranslation2, int condi, int fishIndex)
    : index(index), name1(std::move(name1)), name2(std::move(name2)), nameTranslation1(std::move(nameTranslation1)),
      nameTranslation2(std::move(nameTranslation2)), condi(condi), fishIndex(fishIndex) {}

std::string AcceData::spriteName() const {
    return "もようがえ_" + name1 + (hasSecondName() ? "_" + name2 : "");
}

std::string AcceData::displayName() const {
    // The sprite's name2 decides here too: when it is empty or a single blank, nameTranslation2 is
    // left out.
    return hasSecondName() ? nameTranslation1 + " " + nameTranslation2 : nameTranslation1;
}

} // namespace kelp
