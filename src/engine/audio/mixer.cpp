/*
 * Mixes all voices into the buffer that SDL's audio thread asks for. play() adds a voice from the
 * game's side, and mix() sums the voices, drops the ended ones and limits the result. The mutex
 * guards the voice list and the scratch buffer, while the atomic controls change without it.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace kelp {
namespace {

// Leaves ordinary levels alone and rounds off the peaks of a pile of sounds, which would otherwise crackle.
float limit(float sample) {
    // A sample of 1.0 has an excess of 0.2 and comes out near 0.95; no sum can pass 1.
    constexpr float knee = 0.8f;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

} // namespace

Mixer::~Mixer() {
    if (device) {
        // Closing comes first: it ends the callbacks, which use this object's members.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    const SDL_AudioSpec format{
        .freq = OggStream::sampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = 1024,
        .callback =
            [](void* mixer, Uint8* bytes, int size) {
                // SDL counts bytes, mix() counts floats.
                static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = this,
    };
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device)
        SDL_PauseAudioDevice(device, 0);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device != 0;
}

void Mixer::play(std::unique_ptr<OggStream> stream, std::shared_ptr<const VoiceControls> controls) {
    // Read before controls is moved from. Starting at this gain keeps the clip's first moments
    // from fading in.
    const float gain = controls->gain;
    const std::lock_guard lock(mutex);
    voices.push_back({std::move(stream), std::move(controls), gain});
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();)
        voice = add(*voice, samples) ? voice + 1 : voices.erase(voice);
    std::ranges::transform(samples, samples.begin(), limit);
}

bool Mixer::add(Voice& voice, std::span<float> samples) {
    const bool stopped = voice.controls->stopped;
    const bool held = stopped || voice.controls->paused;
    // The voice has already faded to silence. A paused one stays without being read, so it keeps
    // its place; a stopped one is removed.
    if (held && voice.gain == 0)
        return !stopped;

    decoded.resize(samples.size());
    std::size_t count = voice.stream->read(decoded);
    // A loop is refilled within the same stretch, so no gap is heard, and a very short clip may go
    // round several times. Reading nothing after a rewind ends it, or this would never finish.
    while (count < decoded.size() && voice.controls->loops) {
        voice.stream->rewind();
        const std::size_t more = voice.stream->read(std::span(decoded).subspan(count));
        if (more == 0)
            break;
        count += more;
    }

    // Every change of level, stopping and pausing too, glides over the stretch; a jump would click.
    const float gain = held ? 0 : voice.controls->gain.load();
    const float slope = (gain - voice.gain) / float(samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] += decoded[i] * (voice.gain + slope * float(i));
    voice.gain = gain;
    // A stopped voice leaves after this fading stretch, a finished one after its last, partly
    // filled one.
    return !stopped && count == samples.size();
}

} // namespace kelp
