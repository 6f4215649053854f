#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

class Mixer;
struct ClipData;
struct VoiceControls;

// A sound: a cheap shared reference, possibly empty.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<ClipData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& name() const;
    double seconds() const;

private:
    friend class AudioChannel;
    std::shared_ptr<ClipData> data_;
};

// Plays one clip at a time. Whether it is playing follows game time, so it is the same with and without a device.
class AudioChannel {
public:
    void play(AudioClip clip, bool loops = false);
    void stop();
    void pause();
    void resume();

    // False while it is paused.
    bool isPlaying() const;
    bool isPaused() const { return pausedFrame_.has_value(); }
    // The last one played.
    const AudioClip& clip() const { return clip_; }

    // A factor on the clip's own level; above 1 it amplifies. Set it before play(), or the clip starts at the old one.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool isMuted() const { return isMuted_; }
    void setMuted(bool isMuted);

private:
    friend class Audio;

    float gain() const { return isMuted_ ? 0.0f : volume_; }
    void updateVoice();

    AudioClip clip_;
    float volume_ = 1.0f;
    bool isMuted_ = false;
    bool loops_ = false;
    std::int64_t endFrame_ = 0;
    std::optional<std::int64_t> pausedFrame_;
    // Both null without a sound device.
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<VoiceControls> voice_;
};

// The game's sound. A service: `audio()`. With no sound device it plays silently.
class Audio {
public:
    static constexpr int effectChannelCount = 15;

    // Throws FatalError, naming the file, if the pack is missing or damaged.
    std::vector<AudioClip> loadPack(std::string_view name);

    AudioChannel& music() { return music_; }
    AudioChannel& effect(int index) { return effects_.at(static_cast<std::size_t>(index)); }

    // What is played from now on is heard. False if there is no sound device.
    bool openDevice();
    // The same with a mixer that the caller empties.
    void connect(std::shared_ptr<Mixer> mixer);

private:
    AudioChannel music_;
    std::array<AudioChannel, effectChannelCount> effects_;
};

Audio& audio();

} // namespace kelp
