/*
 * Decodes the shipped music and sound effects and measures them as numbers, with no playback. Each
 * clip becomes interleaved stereo samples scaled by its preset gain, and the tests compare peaks
 * and mean power with shared limits. Music and effects split the sample range between them, so
 * changing one limit moves what the other side may use.
 */
#include "frame/sound_manager.h"
#include "platform/folders.h"

#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelp {
namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;

struct Tune {
    std::string clip;
    double leastSeconds;
};

const std::vector<Tune> tunes = {{"BGM_0", 60}, {"BGM_1", 60}, {"BGM_2", 60}, {"BGM_4", 60}, {"ShowBGM1", 35}};

const std::vector<std::string> commonEffects = {
    "AcceSE1",  "AcceSE2",     "CleanSE",     "CoinSE",      "CompSE1",     "CompSE2",   "FstageSE", "GachaSE1",
    "GachaSE2", "GachaSE3",    "get",         "levelUpSE",   "LogboSE",     "MiyageSE",  "NGSE",     "NoticeSE",
    "OKSE",     "OPSE1",       "OPSE2",       "OPSE3",       "ShowSE",      "ShowSE2",   "StampSE",  "system1",
    "TextSE",   "TrainingSE1", "TrainingSE2", "TrainingSE3", "water-drop1", "water_loop"};

const std::vector<std::string> fishingEffects = {"ExpEndSE",  "ExpSE",   "FishingSE1", "FishingSE2", "FLevelSE",
                                                 "FLevelSE2", "MoveSE",  "NewSE1",     "NewSE2",     "ObjeSE1",
                                                 "ObjeSE2",   "ObjeSE3", "ObjeSE5",    "TapSE"};

// A clip without a preset keeps its recorded level, a gain of 1.
float gainOf(const std::string& clip) {
    const auto preset = std::ranges::find(VolumePreset::gains, clip, &VolumePreset::Gain::clip);
    return preset == VolumePreset::gains.end() ? 1 : preset->gain;
}

// The clip's interleaved samples as the player hears them, with its gain applied.
std::vector<float> decode(const std::string& pack, const std::string& clip) {
    const float gain = gainOf(clip);
    const auto path = assetFolder() / "packs" / pack / (clip + ".ogg");
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error("cannot open " + path.string());

    std::vector<float> samples;
    const vorbis_info* format = ov_info(&file, -1);
    // Another rate or channel count leaves samples empty, so it ends in the exception below, after
    // the file has been closed.
    if (format->rate == sampleRate && format->channels == channels) {
        // The decoder hands out one array per channel. Index i walks them interleaved: i = 5 reads
        // channel 1, frame 2. A result of zero or less, the end or an error, stops the loop.
        float** block = nullptr;
        for (long frames = 0; (frames = ov_read_float(&file, &block, 4096, nullptr)) > 0;)
            for (long i = 0; i < frames * channels; ++i)
                samples.push_back(block[i % channels][i / channels] * gain);
    }
    ov_clear(&file);
    if (samples.empty())
        throw std::runtime_error(path.string() + " holds no 44.1 kHz stereo sound");
    return samples;
}

size_t samplesIn(double seconds) {
    // Truncating before multiplying by the channels keeps whole frames: 0.05 seconds is 2205
    // frames, or 4410 samples.
    return static_cast<size_t>(seconds * sampleRate) * channels;
}

float peak(std::span<const float> samples) {
    // Needs at least one sample, which decode() guarantees. The larger swing of either sign
    // counts: a range from -0.5 to 0.3 peaks at 0.5.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// Mean power in dB against full scale.
double loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += static_cast<double>(sample * sample);
    // A steady 0.1 has a mean power of 0.01, which is -20 dB. Pure silence gives minus infinity.
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double loudestMoment(std::span<const float> samples) {
    const size_t window = samplesIn(0.05);
    // Also the result for a clip shorter than one window or entirely silent, which then fails the
    // comparison with the music.
    double loudest = -200;
    // Windows overlap by half, so a short burst cut by one window's edge falls well inside the
    // next.
    for (size_t at = 0; at + window <= samples.size(); at += window / 2)
        loudest = std::max(loudest, loudness(samples.subspan(at, window)));
    return loudest;
}

// The music's share of the range; the effects have the rest, so that one over the other never clips.
constexpr float musicPeak = 0.45f;
// Tunes stay below this on average and every effect rises above it.
constexpr double musicLoudness = -22.5;

TEST(Sound, EffectsAreHeardOverTheMusicWithoutClipping) {
    for (const auto& [pack, effects] :
         {std::pair{"seresources_default", commonEffects}, std::pair{"seresources_fishing", fishingEffects}}) {
        for (const std::string& effect : effects) {
            SCOPED_TRACE(effect);
            const auto samples = decode(pack, effect);
            EXPECT_GT(loudestMoment(samples), musicLoudness);
            // Effects must peak below 0.55, which added to the music's 0.45 stays within full
            // scale.
            EXPECT_LT(peak(samples), 1 - musicPeak);
        }
    }
}

TEST(Sound, TunesAreLongLevelAndLoopWithoutAGapOrClick) {
    for (const Tune& tune : tunes) {
        SCOPED_TRACE(tune.clip);
        const auto decoded = decode("bgmresources_default", tune.clip);
        // Only a view, so decoded has to outlive it.
        const std::span<const float> samples = decoded;
        // Stops the test when it fails, since taking the first and last parts below needs enough
        // samples.
        ASSERT_GE(samples.size(), samplesIn(tune.leastSeconds));
        EXPECT_LT(peak(samples), musicPeak);

        const double level = loudness(samples);
        EXPECT_LT(level, musicLoudness);
        // Together with the check above, this holds the average between -28.5 and -22.5 dB, so
        // tunes sound about equally loud.
        EXPECT_GT(level, musicLoudness - 6);

        // The limits follow the tune's own level: one averaging -25 dB must stay above -50 dB at
        // both ends.
        EXPECT_GT(loudness(samples.last(samplesIn(0.1))), level - 25) << "silence before the loop point";
        EXPECT_GT(loudness(samples.first(samplesIn(0.02))), level - 25) << "silence after the loop point";
        // The last frame is followed by the first when looping, so each channel may jump by at
        // most 0.01 there.
        for (size_t channel = 0; channel < channels; ++channel)
            EXPECT_NEAR(samples.last(channels)[channel], samples[channel], 0.01) << "a click at the loop point";
    }
}

} // namespace
} // namespace kelp
