/*
 * Reads fishing stages, their finds and fortunes, and picks the chances for a cast. The chance
 * table is turned on its side when loaded, from one row per position to one list per profile, so
 * that a whole profile can be handed out at once.
 */
#include "data/fishing_records.h"

#include "data/game_constants.h"

#include <fmt/format.h>

namespace kelp {

FStageData::FStageData(const TableRow& elem)
    : stageNo(elem.integer(0)), stageName(elem.text(1)), reqLevel(elem.integer(2)), expBonus(elem.integer(3)),
      releaseCost(elem.real(4)) {
    for (int i = 0; i < INDEX_CNT_MAX; ++i) {
        // Zero or less marks an unused place. Later animals move up: 3, 0, 7 gives the list 3, 7.
        if (const int animal = elem.integer(5 + i); animal > 0)
            fishIndexes.push_back(animal);
    }
}

FishingPerData::FishingPerData(const TableRows& dat) {
    for (int profile = 0; profile < PROFILE_NUM; ++profile)
        countThres[profile] = COUNT_THRE * (profile + 1);
    for (int position = 0; position < FStageData::INDEX_CNT_MAX; ++position) {
        // Whole percentages become fractions, 25 becoming 0.25.
        for (int profile = 0; profile < PROFILE_NUM; ++profile)
            percentList[profile].push_back(static_cast<float>(dat.at(position).integer(profile)) / 100.0f);
    }
}

int FishingPerData::GetPerStage(int fishingCount, int maxFishIndex, int stageNo) const {
    int castsPerProfile = 5;
    if (stageNo == 1)
        castsPerProfile = 2;
    else if (stageNo == 4)
        castsPerProfile = 8;
    else if (stageNo > 4)
        castsPerProfile = 9;

    // The last profile is 9, or 8 for a stage of six animals.
    const int last = static_cast<int>(countThres.size()) - (maxFishIndex == 6 ? 2 : 1);
    int profile = 0;
    // At 5 casts a profile, casts 0 to 5 give profile 0, 6 to 10 give profile 1, and so on up to
    // the last.
    while (profile < last && castsPerProfile * (profile + 1) < fishingCount)
        ++profile;
    return profile;
}

std::vector<float> FishingPerData::GetPerList(int /*fishingCount*/, int maxFishIndex, int stageNo,
                                              int levelDiff) const {
    // Stays 8 for a difference of 3 or more. Stage 1 is tested first, so it gets 6 whatever the
    // level.
    int profile = 8;
    if (stageNo == 1 || levelDiff == 2)
        profile = 6;
    else if (levelDiff <= GameConstants::FISHING_LEVEL_DIFF_MIN)
        profile = 0;
    else if (levelDiff == 1)
        profile = 4;

    // A copy, so the change below leaves the table as it is.
    std::vector<float> chances = percentList[profile];
    if (maxFishIndex == 6) {
        // With no seventh animal, its chance goes to the sixth and the total stays the same: 0.10
        // and 0.05 become 0.15 and 0.
        chances.at(5) += chances.at(6);
        chances[6] = 0.0f;
    }
    return chances;
}

ObjeData::ObjeData(const TableRow& elem)
    : index(elem.integer(0)), name(elem.text(1)), tankID(elem.integer(2)), posInidex(elem.integer(3)),
      size(elem.integer(4)), expText(elem.paragraph(5)) {}

std::string ObjeData::spriteName() const {
    // Pads to two digits: index 7 gives オブジェ07.
    return fmt::format("オブジェ{:02}", index);
}

OmikujiData::OmikujiData(const TableRow& elem)
    : index(elem.integer(0)), type(elem.integer(1)), content(elem.paragraph(2)) {}

} // namespace kelp
