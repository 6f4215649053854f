#pragma once

#include "engine/scene/node.h"

namespace kelp {

class AnimationPlayer;
class stage1;

// The coins that burst from a reward pop and fly into the HUD, which counts up as they arrive. It is shown only while
// it plays, and must lie outside its pop, which is hidden before the coins are there.
class CoinGetAnime : public Component {
public:
    enum class POS_TYPE { HOUCHI, HOUCHI2, BUS };

    static CoinGetAnime& build(Node& parent, stage1& st1);

    // The burst and the arrival.
    Handle<AnimationPlayer> CoinAnime1;
    Handle<AnimationPlayer> CoinAnime2;
    Handle<stage1> st1Obj;

    void SetPosType(POS_TYPE type);
    void StartAnime(bool isTwice);

protected:
    void onStep() override;
    void onDisable() override { startCountUp(); }

private:
    void startCountUp();

    // Until the count-up has been started.
    std::optional<float> passTime;
};

} // namespace kelp
