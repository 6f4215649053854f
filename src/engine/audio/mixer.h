#pragma once

#include "engine/audio/ogg_stream.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace kelp {

// The game's hold on one sound while it plays. Letting go of it does not end the sound.
struct VoiceControls {
    std::atomic<float> gain = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

// Adds up the sounds that are playing and feeds them to the sound device. It is our own because quiet clips rely on
// gains above 1. The game never waits on it: whether a channel is playing is decided in game time.
class Mixer {
public:
    Mixer() = default;
    ~Mixer();

    // False if there is no sound device.
    bool openDevice();

    void play(std::unique_ptr<OggStream> stream, std::shared_ptr<const VoiceControls> controls);

    // Writes the next stretch of sound, left and right in turn. The device's thread calls this.
    void mix(std::span<float> samples);

private:
    struct Voice {
        std::unique_ptr<OggStream> stream;
        std::shared_ptr<const VoiceControls> controls;
        float gain;
    };

    // False once the voice has ended.
    bool add(Voice& voice, std::span<float> samples);

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> decoded;
    std::uint32_t device = 0;
};

} // namespace kelp
