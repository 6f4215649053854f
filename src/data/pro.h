#pragma once

#include "data/master_data.h"
#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"
#include "frame/singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace kelp {

class StatusManager;

// The game's book of fixed numbers. The constants, the tables and most rules are inherited from MasterData; here are
// the rules that need a running game, and a few counters that are never saved. It loads the tables when it wakes.
class Pro : public Singleton<Pro>, public MasterData {
public:
    static Color GetColor(int r, int g, int b) { return Color::bytes(r, g, b); }
    // Colours the unit of a money text: the "A" of "12.34A".
    static std::string GetRichTextWithUnit(std::string_view valueStr, std::string_view unitColor);
    static std::string GetTankAbiString(int tankRank, const StatusManager* sm);

    // The size of a caught animal, in centimetres.
    int GetRandomFishSize(int type) const;
    const OmikujiData& GetOmikujiData() const;
    LogboData GetLogboData(int day) const;
    // A picture of the sprite pack. An unknown name gives an empty sprite.
    Sprite GetBundleSprite(const std::string& name);

    // The middle of a picture of the screen, in the stage's proportion.
    static Picture GetClippedTexture(Picture texture);
    // Writes the picture into the data folder, and on the next frame hands it and the text to the share sheet.
    void Share(std::string shareStr, Picture tex, std::string fileName = "myImage.png");
    Task _Share(std::string shareStr, Picture tex, std::string fileName);

    // Casts and catches since the last interstitial.
    int FishingPlayCount = 0;
    int FishingFishCount = 0;
    int TestFishingCnt = 0;
    // The page of stages that the fishing scene last showed.
    int LastFStagePage = -1;
    bool ShowNow = false;

protected:
    void onWake() override;

private:
    void onCompleteLoader();

    std::map<std::string, Sprite> bundleSpriteList;
};

} // namespace kelp
