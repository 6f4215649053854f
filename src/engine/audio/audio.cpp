/*
 * Plays clips on channels that keep their own time in game frames and pass their state to a mixer,
 * if there is one. A clip holds the undecoded file, and each play() opens a new stream on those
 * shared bytes. Voice controls carry later changes of volume, mute and pause to the mixer.
 */
#include "engine/audio/audio.h"

#include "engine/assets/pack_manifest.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/file_bytes.h"
#include "engine/core/time.h"
#include "engine/engine.h"

#include <cmath>
#include <filesystem>
#include <fmt/core.h>

namespace kelp {

struct ClipData {
    std::string name;
    std::shared_ptr<const std::string> bytes;
    double seconds;
};

namespace {

AudioClip readClip(const std::filesystem::path& file) {
    auto content = fileBytes(file);
    if (!content)
        throw FatalError(fmt::format("The sound file {} is missing or cannot be read.", file.string()));
    const auto bytes = std::make_shared<const std::string>(std::move(*content));
    // This stream only checks the format and gives the length; it is dropped on return.
    const auto stream = OggStream::open(bytes);
    if (!stream || !OggStream::isIntact(*bytes))
        throw FatalError(fmt::format("The sound file {} is damaged.", file.string()));
    return AudioClip(std::make_shared<ClipData>(file.stem(), bytes, stream->seconds()));
}

} // namespace

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::seconds() const {
    return data_ ? data_->seconds : 0;
}

void AudioChannel::play(AudioClip clip, bool loops) {
    // This has to come before the fields change, since stop() reads the old clip's state. An empty
    // clip therefore just silences the channel.
    stop();
    clip_ = std::move(clip);
    if (!clip_)
        return;
    loops_ = loops;
    // Rounded up to whole frames: at 60 steps a second, 1.01 seconds would take 61.
    endFrame_ = frameCount() + std::lround(std::ceil(clip_.seconds() * stepsPerSecond));
    if (mixer_) {
        // The voice is created with the current gain, because the mixer takes its starting level
        // from it.
        voice_ = std::make_shared<VoiceControls>(gain(), loops);
        mixer_->play(OggStream::open(clip_.data_->bytes), voice_);
    }
}

void AudioChannel::stop() {
    // The device runs a little behind the game, so a clip that has ended in game time is left to ring out.
    if (voice_ && (isPlaying() || isPaused()))
        voice_->stopped = true;
    // The mixer has its own reference to the controls, so the sound can still fade or finish.
    voice_.reset();
    loops_ = false;
    endFrame_ = 0;
    pausedFrame_.reset();
}

void AudioChannel::pause() {
    if (!isPlaying())
        return;
    pausedFrame_ = frameCount();
    updateVoice();
}

void AudioChannel::resume() {
    if (!isPaused())
        return;
    // The end moves by the length of the pause. With an end at 300, a pause at 200 and a resume at
    // 250, it becomes 350, and 100 frames remain as before.
    endFrame_ += frameCount() - *pausedFrame_;
    pausedFrame_.reset();
    updateVoice();
}

bool AudioChannel::isPlaying() const {
    return !isPaused() && (loops_ || frameCount() < endFrame_);
}

void AudioChannel::setVolume(float volume) {
    // NaN fails the comparison too and becomes 0.
    volume_ = volume > 0.0f ? volume : 0.0f;
    updateVoice();
}

void AudioChannel::setMuted(bool isMuted) {
    isMuted_ = isMuted;
    updateVoice();
}

void AudioChannel::updateVoice() {
    if (voice_) {
        voice_->gain = gain();
        voice_->paused = isPaused();
    }
}

void Audio::connect(std::shared_ptr<Mixer> mixer) {
    // Each effect channel takes a copy; the pointer is moved only once they all have one.
    for (AudioChannel& channel : effects_)
        channel.mixer_ = mixer;
    music_.mixer_ = std::move(mixer);
}

bool Audio::openDevice() {
    auto mixer = std::make_shared<Mixer>();
    if (!mixer->openDevice())
        return false;
    connect(std::move(mixer));
    return true;
}

std::vector<AudioClip> Audio::loadPack(std::string_view name) {
    const auto folder = std::filesystem::path(engine().config().assetFolder) / "packs" / name;
    std::vector<AudioClip> clips;
    for (const auto& file : filesOfPack(folder, ".ogg"))
        clips.push_back(readClip(file));
    return clips;
}

Audio& audio() {
    return engine().service<Audio>();
}

} // namespace kelp
