/*
 * Turns table rows into animal records and book pages. Prices and incomes are kept as a base and a
 * factor, and are spread out into one value per level when first asked for. The book keeps its
 * pages in row order, with two lists that lead from an animal to its page.
 */
#include "data/animal_records.h"

#include "data/game_constants.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelp {
namespace {

// Each level multiplies the one before. A power would round differently.
std::vector<double> levelCurve(double first, double factor) {
    // Slot 0 is level 0 and slot 1 the base. A base of 1000 with a factor of 1.1 gives about 1210
    // at level 3. The loop ends at 101 entries, for levels 0 to 100.
    std::vector<double> curve{0.0, first};
    while (curve.size() <= CharData::CHARACTOR_MAX_STEP)
        curve.push_back(curve.back() * factor);
    return curve;
}

} // namespace

// The table gives both bases in thousands: 1.5 becomes 1500.
CharData::CharData(const TableRow& elem)
    : index(elem.integer(0)), name(elem.text(1)), nameTranslation(elem.text(2)), unlockGachaLv(elem.integer(3)),
      base_income(elem.real(4) * 1000), income_coef(elem.real(5)), base_cost(elem.real(6) * 1000),
      cost_coef(elem.real(7)), _rank(elem.integer(8)), defaultTankID(elem.integer(9)), sizeType(elem.integer(10)),
      fExp(elem.integer(11)) {}

double CharData::getPerformance(int step) const {
    createDictionary();
    // Level -1 reads as 0, and 101 as 100.
    return perfDic[std::clamp(step, 0, CHARACTOR_MAX_STEP)];
}

double CharData::getCost(int step) const {
    createDictionary();
    return costDic[std::clamp(step, 0, CHARACTOR_MAX_STEP)];
}

void CharData::createDictionary() const {
    // Both curves are built together, so one answers for the other. Later changes to the bases or
    // factors have no effect on them.
    if (!perfDic.empty())
        return;
    perfDic = levelCurve(base_income, income_coef);
    costDic = levelCurve(base_cost, cost_coef);
}

CharDataMaster::CharDataMaster(const TableRows& dat) {
    for (const TableRow& row : dat)
        mydata.append(CharData(row));
}

BCharaData::BCharaData(const TableRow& elem)
    : index(elem.integer(0)), name(elem.text(1)), nameTranslated(elem.text(2)), relFishNum(elem.integer(3)),
      bonusPer(elem.integer(4)), getLine(elem.integer(5)) {}

CollectionData::CollectionData(const TableRow& elem)
    : colIndex(elem.integer(0)), isBig(elem.integer(1) == 1), fishIndex(elem.integer(2)), minSize(elem.integer(3)),
      maxSize(elem.integer(4)), engName(elem.text(5)), description(elem.paragraph(6)) {}

CollectionDataMaster::CollectionDataMaster(const TableRows& dat)
    : normalIndexList(GameConstants::FISH_NUM + 1), bIndexList(GameConstants::BFISH_NUM + 1) {
    for (const TableRow& row : dat) {
        CollectionData page(row);
        std::vector<int>& positions = page.isBig ? bIndexList : normalIndexList;
        // Must come before fishIndex is used as a position. The lists have a slot for 0 too, so
        // small-tank ids may run up to FISH_NUM itself.
        if (page.fishIndex < 0 || page.fishIndex >= std::ssize(positions))
            row.fail(2, "there is no such animal");
        if (page.minSize > page.maxSize)
            row.fail(4, fmt::format("{} is less than the smallest size", row.quoted(4)));
        // The size before the append is the new page's position, so these two lines can't be
        // swapped. If an animal has two pages, the later one is found.
        positions[page.fishIndex] = mydata.size();
        mydata.append(std::move(page));
    }
}

} // namespace kelp
