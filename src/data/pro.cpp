/*
 * Loads and checks the game's tables on waking, then answers questions that need chance, player
 * status or sprites. Only the object that claims the singleton runs the load. Fish sizes and
 * fortunes are drawn from those tables, so the load must come first.
 */
#include "data/pro.h"

#include "data/status_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace kelp {

void Pro::onWake() {
    if (claimInstance())
        onCompleteLoader();
}

void Pro::onCompleteLoader() {
    // checkPictures walks the rows that this fills, so the tables come first.
    load(TextLoader(engine().config().assetFolder));
    // Every picture that a table names is in this pack, which the game has opened by now; opening it again costs
    // nothing.
    assets().openPack("resources");
    checkPictures([](const std::string& name) { return static_cast<bool>(Sprite::find(name)); });
    logDebug("Pro\u3000コンストラクタ終了");
}

std::string Pro::GetRichTextWithUnit(std::string_view valueStr, std::string_view unitColor) {
    // A digit here means a one-character unit: "12.34A" has '4' and colours "A", while "12.34AB"
    // has 'A' and colours "AB". With fewer than two characters, at() throws.
    const char secondToLast = valueStr.at(valueStr.size() - 2);
    const std::size_t unitStart = valueStr.size() - (secondToLast >= '0' && secondToLast <= '9' ? 1 : 2);
    return fmt::format("{}<color={}>{}</color>", valueStr.substr(0, unitStart), unitColor, valueStr.substr(unitStart));
}

std::string Pro::GetTankAbiString(int tankRank, const StatusManager* sm) {
    if (!sm)
        return "";
    if (tankRank < 2)
        return "初期状態";
    if (tankRank == 2)
        return "売上自動回収";
    return fmt::format("売上速度 {}%UP", static_cast<int>((sm->GetTankBonus(tankRank) - 1.0) * 100.0));
}

int Pro::GetRandomFishSize(int type) const {
    const CollectionData& page = collectionData.getNCharaData(type);
    return randomInt(page.minSize, page.maxSize);
}

const OmikujiData& Pro::GetOmikujiData() const {
    return omikujiDatas[randomBelow(omikujiDatas.size())];
}

LogboData Pro::GetLogboData(int day) const {
    if (day < 1 || day > 6)
        return {LogboData::GOLDEN_RODS, 3};
    if (day % 2 == 1)
        return {LogboData::TICKETS, 1};
    // Days 2, 4 and 6 get here. A value of 11 gives 4 coins, as the fraction is dropped.
    const auto present = static_cast<float>(StatusManager::Instance().GetBonusSmoneyValue());
    return {LogboData::HEART_COINS, static_cast<int>(present / 2.5f)};
}

Sprite Pro::GetBundleSprite(const std::string& name) {
    logDebug("GetBundleSprite{}", name);
    auto cached = bundleSpriteList.find(name);
    // Empty sprites are kept too, so an unknown name is looked up once.
    if (cached == bundleSpriteList.end())
        cached = bundleSpriteList.emplace(name, Sprite::named(name)).first;
    return cached->second;
}

} // namespace kelp
