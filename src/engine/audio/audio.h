#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

struct ClipData;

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
    bool isPaused() const;
    // The last one played.
    const AudioClip& clip() const;

    // 0 to 1.
    float volume() const;
    void setVolume(float volume);
    bool isMuted() const;
    void setMuted(bool isMuted);
};

// The game's sound. A service: `audio()`. With no sound device it plays silently.
class Audio {
public:
    static constexpr int effectChannelCount = 15;

    // Throws FatalError, naming the file, if the pack is missing or damaged.
    std::vector<AudioClip> loadPack(std::string_view name);

    AudioChannel& music();
    AudioChannel& effect(int index);
};

Audio& audio();

} // namespace kelp
