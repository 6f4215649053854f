#pragma once

#include "engine/audio/audio.h"
#include "frame/singleton.h"

#include <array>
#include <deque>
#include <map>
#include <set>

namespace kelp {

// The volume of one family of sounds: the music or the effects.
struct SoundVolume {
    float vol = 1.0f;
    bool mute = false;

    void Reset() { *this = {}; }
};

// The fixed gains that level the clips against one another. A clip that is not listed has the gain 1.
struct VolumePreset {
    struct Gain {
        const char* clip;
        float gain;
    };
    static const std::vector<Gain> gains;

    static void init();
};

// Plays the music and the effects by clip name. A request for a clip whose pack has not arrived waits for it.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int SE_CHANNEL_NUM = Audio::effectChannelCount;
    // A play count for an effect that should loop until stopSE().
    static constexpr int UNTIL_STOPPED = 10000;

    SoundVolume volumeSE;
    SoundVolume volumeBGM;

    // Mutes or unmutes both families.
    void setMuted(bool isMuted) { volumeSE.mute = volumeBGM.mute = isMuted; }
    // The same as the preference "seMute" says.
    void applyMutePreference();

    // ---- Packs. Each arrives a frame after it was first asked for.

    void loadBGM(const std::string& assetBundleName);
    void loadSE(const std::string& assetBundleName);
    // The game's three packs, as every scene asks for them.
    void loadAllPacks();
    bool isLoaded(const std::string& assetBundleName) const { return loadedPacks.contains(assetBundleName); }

    // ---- Music

    // False for an empty name and for the music that is already on.
    bool playBGM(const std::string& name);
    void playFadeBGM(const std::string& name, float fadeSec);
    void rePlayBGM() { playBGM(lastBgm); }
    // That music is on and not fading out, though perhaps paused with all sound.
    bool isPlayingBGM(const std::string& name) const;
    void stopBGM();
    void stopFadeBGM(float fadeSec);
    // Ducks the running music to a factor from 0 to 1, until other music starts.
    void SetBGMClip(float clip);

    // ---- Effects. One starts in each frame, in the order of the requests.

    // Plays it `loopCount` times in a row; 0 means its default count.
    void playSE(const std::string& name, int loopCount = 0);
    void stopSE(const std::string& name);
    void stopSEAll();

    void setDefaultVolumeSE(const std::string& seName, float volume);
    void setDefaultVolumeBGM(const std::string& bgmName, float volume) { setDefaultVolumeSE(bgmName, volume); }
    void setDefaultLoopCountSE(const std::string& seName, int loopCount) { loopCountSettingDic[seName] = loopCount; }

    // ---- Suspension

    void chudan();
    // The sound comes back in the next step.
    void fukki();

protected:
    void onWake() override { claimInstance(); }
    void onFirstFrame() override;
    void onStep() override;

private:
    enum class Fade { None, In, Out };
    using Clips = std::map<std::string, AudioClip>;

    Task loadPack(std::string name, bool isMusic);
    void serveWaitingRequests();
    bool canServe(const Clips& clips, const std::string& name) const { return isAwaken && clips.contains(name); }
    void startFade(Fade kind, float duration);
    void stepMusic();
    void stepEffects();
    void startQueuedEffect();
    void applyEffectVolume(int index);
    void clearEffect(int index);
    void silenceMusic();
    float gainOf(const AudioClip& clip) const;

    bool isAwaken = false;
    std::set<std::string> requestedPacks;
    std::set<std::string> loadedPacks;
    Clips bgmDic;
    Clips seDic;
    std::map<std::string, float> normalizeDic;
    std::map<std::string, int> loopCountSettingDic;
    // Plays left. They belong to the name, so two channels with one clip count down the same number.
    std::map<std::string, int> countDic;

    // What the channels hold; empty where one is free.
    AudioClip bgmClip;
    std::array<AudioClip, SE_CHANNEL_NUM> seClips;
    std::deque<std::string> seRequestQueue;
    // Asked for before their packs had arrived.
    std::string waitingBgm;
    std::vector<std::string> waitingEffects;

    std::string lastBgm;
    float bgmClipVol = 1.0f;
    Fade fade = Fade::None;
    double fadeSeconds = 1.0;
    double fadeElapsed = 0.0;
    bool isPause = false;
    bool _fukkiAction = false;
};

inline void playSE(const std::string& name, int loopCount = 0) {
    SoundManager::Instance().playSE(name, loopCount);
}

} // namespace kelp
