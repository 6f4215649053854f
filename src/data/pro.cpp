#include "data/pro.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace kelp {

void Pro::onWake() {
    if (claimInstance())
        onCompleteLoader();
}

void Pro::onCompleteLoader() {
    load(TextLoader(engine().config().assetFolder));
    logDebug("Pro\u3000コンストラクタ終了");
}

std::string Pro::GetRichTextWithUnit(std::string_view valueStr, std::string_view unitColor) {
    const char secondToLast = valueStr.at(valueStr.size() - 2);
    const std::size_t unitStart = valueStr.size() - (secondToLast >= '0' && secondToLast <= '9' ? 1 : 2);
    return fmt::format("{}<color={}>{}</color>", valueStr.substr(0, unitStart), unitColor, valueStr.substr(unitStart));
}

int Pro::GetRandomFishSize(int type) const {
    const CollectionData& page = collectionData.getNCharaData(type);
    return randomInt(page.minSize, page.maxSize);
}

const OmikujiData& Pro::GetOmikujiData() const {
    return omikujiDatas[randomBelow(omikujiDatas.size())];
}

Sprite Pro::GetBundleSprite(const std::string& name) {
    logDebug("GetBundleSprite{}", name);
    auto cached = bundleSpriteList.find(name);
    if (cached == bundleSpriteList.end())
        cached = bundleSpriteList.emplace(name, Sprite::named(name)).first;
    return cached->second;
}

} // namespace kelp
