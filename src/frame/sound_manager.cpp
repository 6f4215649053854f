/*
 * Plays clips by name on one music channel and a fixed set of effect channels. loadPack()
 * registers the clips; a request for a registered clip goes to the music channel or the effect
 * queue, and any other waits. onStep() then retries the waiting requests, updates fades and
 * volumes, replays or frees effect channels, starts a queued effect and finally resumes paused
 * channels. chudan() and fukki() work through the flags isPause and _fukkiAction, which the step
 * reads.
 */
#include "frame/sound_manager.h"

#include "data/game_constants.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/preferences.h"

#include <algorithm>

namespace kelp {

namespace {

std::vector<AudioChannel*> allChannels() {
    std::vector<AudioChannel*> channels{&audio().music()};
    for (int i = 0; i < SoundManager::SE_CHANNEL_NUM; ++i)
        channels.push_back(&audio().effect(i));
    return channels;
}

// A paused channel has not finished.
bool isBusy(const AudioChannel& channel) {
    return channel.isPlaying() || channel.isPaused();
}

} // namespace

const std::vector<VolumePreset::Gain> VolumePreset::gains = {
    {"BGM_4", 0.8f},       {"BGM_0", 1.2f},       {"get", 1.5f},          {"NewSE1", 0.8f},  {"NewSE2", 5.0f},
    {"ExpSE", 0.8f},       {"FLevelSE", 0.8f},    {"MoveSE", 0.75f},      {"LogboSE", 1.5f}, {"StampSE", 6.0f},
    {"TextSE", 1.5f},      {"OPSE1", 4.0f},       {"TapSE", 0.7f},        {"NGSE", 0.7f},    {"MiyageE", 6.0f},
    {"TrainingSE1", 6.0f}, {"TrainingSE2", 0.5f}, {"TrainingSE3", 0.75f}, {"ShowSE2", 2.0f}, {"CompSE1", 3.0f},
    {"CompSE2", 2.0f},     {"ObjeSE5", 10.0f},    {"CoinSE", 0.7f},       {"AcceSE1", 1.5f}, {"AcceSE2", 1.5f},
};

void VolumePreset::init() {
    logDebug("VolumePreset.init");
    for (const auto& [clip, gain] : gains)
        SoundManager::Instance().setDefaultVolumeSE(clip, gain);
}

void SoundManager::onFirstFrame() {
    // The flag has to be set first, because setDefaultVolumeSE() ignores calls made before it and
    // the presets would be lost. It also lets canServe() accept requests from here on.
    isAwaken = true;
    VolumePreset::init();
}

void SoundManager::applyMutePreference() {
    setMuted(preferences::getInt("seMute") != 0);
}

void SoundManager::loadBGM(const std::string& assetBundleName) {
    // insert() reports false for a name that was asked for before, so a repeated request does not
    // load the pack again.
    if (requestedPacks.insert(assetBundleName).second)
        start(loadPack(assetBundleName, true));
}

void SoundManager::loadSE(const std::string& assetBundleName) {
    if (requestedPacks.insert(assetBundleName).second)
        start(loadPack(assetBundleName, false));
}

void SoundManager::loadAllPacks() {
    loadBGM(GameConstants::BUNDLE_NAME_BGM_DEF);
    loadSE(GameConstants::BUNDLE_NAME_SE_DEF);
    loadSE(GameConstants::BUNDLE_NAME_SE_FISH);
}

Task SoundManager::loadPack(std::string name, bool isMusic) {
    co_await nextFrame();
    for (const AudioClip& clip : audio().loadPack(name)) {
        (isMusic ? bgmDic : seDic)[clip.name()] = clip;
        // emplace() leaves an existing gain alone, so a preset set before the pack arrived
        // survives; a preset set later overwrites the 1.
        if (!normalizeDic.emplace(clip.name(), 1.0f).second)
            logDebug("{}追加済み", clip.name());
        if (!isMusic)
            loopCountSettingDic[clip.name()] = 1;
        logDebug("{} DATA:{}を追加しました", isMusic ? "BGM" : "SE", clip.name());
    }
    // Comes after the clips are registered, as serveWaitingRequests() reports a name that is still
    // missing once the packs are loaded.
    loadedPacks.insert(name);
}

bool SoundManager::playBGM(const std::string& name) {
    logDebug("playBGM{}", name);
    if (name.empty())
        return false;
    if (!canServe(bgmDic, name)) {
        waitingBgm = name;
        return true;
    }
    const AudioClip clip = bgmDic.at(name);
    waitingBgm.clear();
    if (clip == bgmClip)
        return false;

    // A fade-out left running would silence the new music when it ended.
    if (fade == Fade::Out)
        fade = Fade::None;
    bgmClip = clip;
    lastBgm = clip.name();
    bgmClipVol = 1.0f;
    AudioChannel& channel = audio().music();
    // Silent until the next step, when it is known whether it fades in.
    channel.setVolume(0.0f);
    channel.play(clip, true);
    // Music started during a suspension is paused at once, so that onStep() resumes it with the
    // other channels after fukki().
    if (isPause)
        channel.pause();
    return true;
}

void SoundManager::playFadeBGM(const std::string& name, float fadeSec) {
    if (playBGM(name))
        startFade(Fade::In, fadeSec);
}

bool SoundManager::isPlayingBGM(const std::string& name) const {
    return bgmClip && bgmClip.name() == name && fade != Fade::Out;
}

void SoundManager::stopBGM() {
    waitingBgm.clear();
    silenceMusic();
}

void SoundManager::stopFadeBGM(float fadeSec) {
    waitingBgm.clear();
    if (bgmClip)
        startFade(Fade::Out, fadeSec);
}

void SoundManager::SetBGMClip(float clip) {
    if (bgmClip && clip >= 0.0f && clip <= 1.0f)
        bgmClipVol = clip;
}

void SoundManager::startFade(Fade kind, float duration) {
    fade = kind;
    fadeSeconds = duration;
    fadeElapsed = 0.0;
}

void SoundManager::silenceMusic() {
    if (std::exchange(bgmClip, {}))
        audio().music().stop();
}

void SoundManager::playSE(const std::string& name, int loopCount) {
    if (loopCount == 0) {
        const auto setting = loopCountSettingDic.find(name);
        loopCount = setting == loopCountSettingDic.end() ? 1 : setting->second;
    }
    // Recorded even when the name is already in a list: a repeated request then changes the count
    // but adds no second entry.
    countDic[name] = loopCount;

    const auto addOnce = [&](auto& list) {
        if (std::ranges::find(list, name) == list.end())
            list.push_back(name);
    };
    if (canServe(seDic, name))
        addOnce(seRequestQueue);
    else
        addOnce(waitingEffects);
}

void SoundManager::stopSE(const std::string& name) {
    std::erase(waitingEffects, name);
    std::erase(seRequestQueue, name);
    for (int i = 0; i < SE_CHANNEL_NUM; ++i)
        if (seClips[i] && seClips[i].name() == name)
            clearEffect(i);
}

void SoundManager::stopSEAll() {
    waitingEffects.clear();
    seRequestQueue.clear();
    for (int i = 0; i < SE_CHANNEL_NUM; ++i)
        if (seClips[i])
            clearEffect(i);
}

// Emptying the slot matters as much as stopping the channel: stepEffects() would replay a clip
// that is still held and has plays left.
void SoundManager::clearEffect(int index) {
    audio().effect(index).stop();
    seClips[index] = {};
}

void SoundManager::setDefaultVolumeSE(const std::string& seName, float volume) {
    if (isAwaken)
        normalizeDic[seName] = std::max(volume, 0.0f);
}

float SoundManager::gainOf(const AudioClip& clip) const {
    return normalizeDic.at(clip.name());
}

void SoundManager::chudan() {
    logDebug("SoundManager.chudan?");
    if (std::exchange(isPause, true))
        return;
    logDebug("SoundManager.中断処理します");
    int pausedCount = 0;
    for (AudioChannel* channel : allChannels()) {
        if (channel->isPlaying())
            channel->pause();
        pausedCount += channel->isPaused();
    }
    logDebug("停止したサウンド数{}", pausedCount);
    // Cancels a resume that fukki() asked for but onStep() has not carried out yet.
    _fukkiAction = false;
}

void SoundManager::fukki() {
    logDebug("SoundManager.fukki?");
    if (!std::exchange(isPause, false))
        return;
    logDebug("SoundManager.復帰処理します");
    _fukkiAction = true;
}

// The order counts. Waiting requests come first, so that an effect whose pack has arrived can
// start in this step. stepEffects() replays or frees finished channels before startQueuedEffect()
// looks for one. Resuming comes last; until then isBusy() keeps paused channels from being taken
// for finished ones.
void SoundManager::onStep() {
    serveWaitingRequests();
    stepMusic();
    stepEffects();
    startQueuedEffect();
    if (!std::exchange(_fukkiAction, false))
        return;
    for (AudioChannel* channel : allChannels()) {
        if (channel->isPaused()) {
            logDebug("サウンドのネーム{}", channel->clip().name());
            channel->resume();
        }
    }
}

void SoundManager::serveWaitingRequests() {
    if (waitingBgm.empty() && waitingEffects.empty())
        return;
    // Once every pack is in, a name that is still unknown can only be misspelt.
    const bool hasAllPacks = isLoaded(GameConstants::BUNDLE_NAME_BGM_DEF) &&
                             isLoaded(GameConstants::BUNDLE_NAME_SE_DEF) &&
                             isLoaded(GameConstants::BUNDLE_NAME_SE_FISH);
    // Until all packs are in, an unknown effect passes, and playSE() puts it back on the waiting
    // list. Afterwards it is reported once and dropped.
    const auto isServable = [&](const Clips& clips, const std::string& name) {
        if (hasAllPacks && !clips.contains(name))
            reportFailure(fmt::format("there is no clip named \"{}\"", name));
        return !hasAllPacks || clips.contains(name);
    };

    // A request that is still too early puts itself back.
    if (!waitingBgm.empty() && (hasAllPacks || bgmDic.contains(waitingBgm)))
        if (const std::string name = std::exchange(waitingBgm, {}); isServable(bgmDic, name))
            playBGM(name);
    // The list is moved out first, because playSE() may append to waitingEffects during the loop.
    // countDic has kept the requested count through the wait.
    for (const std::string& name : std::exchange(waitingEffects, {}))
        if (isServable(seDic, name))
            playSE(name, countDic.at(name));
}

void SoundManager::stepMusic() {
    AudioChannel& channel = audio().music();
    channel.setMuted(volumeBGM.mute);
    if (!bgmClip)
        return;

    float factor = bgmClipVol;
    if (fade != Fade::None) {
        fadeElapsed += frameSeconds;
        // A duration of 0 is over in its first step, so nothing is divided by zero. With 2
        // seconds, 0.5 elapsed gives a progress of 0.25: the factor is 0.25 when fading in and
        // 0.75 when fading out.
        const bool isOver = fadeElapsed >= fadeSeconds;
        const float progress = isOver ? 1.0f : static_cast<float>(fadeElapsed / fadeSeconds);
        const bool isFadingOut = fade == Fade::Out;
        if (isOver)
            fade = Fade::None;
        // Returns before the volume is set, since gainOf() needs a clip and silenceMusic() has
        // just emptied bgmClip.
        if (isOver && isFadingOut)
            return silenceMusic();
        factor = isFadingOut ? 1.0f - progress : progress;
    }
    channel.setVolume(volumeBGM.vol * gainOf(bgmClip) * factor);
}

void SoundManager::stepEffects() {
    for (int i = 0; i < SE_CHANNEL_NUM; ++i) {
        AudioChannel& channel = audio().effect(i);
        channel.setMuted(volumeSE.mute);
        if (!seClips[i] || isPause)
            continue;
        applyEffectVolume(i);
        if (isBusy(channel))
            continue;
        // The play that has just ended is still counted. A count of 3 goes to 2 and then to 1 with
        // a replay each time, and the third ending frees the channel.
        if (int& playsLeft = countDic[seClips[i].name()]; playsLeft > 1) {
            --playsLeft;
            channel.play(seClips[i]);
        } else {
            clearEffect(i);
        }
    }
}

// With every channel busy the effect is dropped.
void SoundManager::startQueuedEffect() {
    if (seRequestQueue.empty() || isPause)
        return;
    const AudioClip clip = seDic.at(seRequestQueue.front());
    seRequestQueue.pop_front();
    for (int i = 0; i < SE_CHANNEL_NUM; ++i) {
        if (!isBusy(audio().effect(i))) {
            seClips[i] = clip;
            // Reads the gain through seClips[i], so the slot must be filled first. It precedes
            // play() so that the clip does not start at the channel's previous volume.
            applyEffectVolume(i);
            return audio().effect(i).play(clip);
        }
    }
}

void SoundManager::applyEffectVolume(int index) {
    audio().effect(index).setVolume(volumeSE.vol * gainOf(seClips[index]));
}

} // namespace kelp
