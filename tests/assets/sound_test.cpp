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

struct Clip {
    std::string name;
    float gain = 1;
};

struct Tune {
    Clip clip;
    double leastSeconds;
};

const std::vector<Tune> tunes = {
    {{"BGM_0", 1.2f}, 60}, {{"BGM_1"}, 60}, {{"BGM_2"}, 60}, {{"BGM_4", 0.8f}, 60}, {{"ShowBGM1"}, 35}};

const std::vector<Clip> commonEffects = {{"AcceSE1", 1.5f},
                                         {"AcceSE2", 1.5f},
                                         {"CleanSE"},
                                         {"CoinSE", 0.7f},
                                         {"CompSE1", 3},
                                         {"CompSE2", 2},
                                         {"FstageSE"},
                                         {"GachaSE1"},
                                         {"GachaSE2"},
                                         {"GachaSE3"},
                                         {"get", 1.5f},
                                         {"levelUpSE"},
                                         {"LogboSE", 1.5f},
                                         {"MiyageSE"},
                                         {"NGSE", 0.7f},
                                         {"NoticeSE"},
                                         {"OKSE"},
                                         {"OPSE1", 4},
                                         {"OPSE2"},
                                         {"OPSE3"},
                                         {"ShowSE"},
                                         {"ShowSE2", 2},
                                         {"StampSE", 6},
                                         {"system1"},
                                         {"TextSE", 1.5f},
                                         {"TrainingSE1", 6},
                                         {"TrainingSE2", 0.5f},
                                         {"TrainingSE3", 0.75f},
                                         {"water-drop1"},
                                         {"water_loop"}};

const std::vector<Clip> fishingEffects = {{"ExpEndSE"},       {"ExpSE", 0.8f}, {"FishingSE1"},    {"FishingSE2"},
                                          {"FLevelSE", 0.8f}, {"FLevelSE2"},   {"MoveSE", 0.75f}, {"NewSE1", 0.8f},
                                          {"NewSE2", 5},      {"ObjeSE1"},     {"ObjeSE2"},       {"ObjeSE3"},
                                          {"ObjeSE5", 10},    {"TapSE", 0.7f}};

// The clip's interleaved samples as the player hears them, with its gain applied.
std::vector<float> decode(const std::string& pack, const Clip& clip) {
    const auto path = assetFolder() / "packs" / pack / (clip.name + ".ogg");
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error("cannot open " + path.string());

    std::vector<float> samples;
    const vorbis_info* format = ov_info(&file, -1);
    if (format->rate == sampleRate && format->channels == channels) {
        float** block = nullptr;
        for (long frames = 0; (frames = ov_read_float(&file, &block, 4096, nullptr)) > 0;)
            for (long i = 0; i < frames * channels; ++i)
                samples.push_back(block[i % channels][i / channels] * clip.gain);
    }
    ov_clear(&file);
    if (samples.empty())
        throw std::runtime_error(path.string() + " holds no 44.1 kHz stereo sound");
    return samples;
}

size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * sampleRate) * channels;
}

float peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// Mean power in dB against full scale.
double loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += static_cast<double>(sample * sample);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double loudestMoment(std::span<const float> samples) {
    const size_t window = samplesIn(0.05);
    double loudest = -200;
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
        for (const Clip& effect : effects) {
            SCOPED_TRACE(effect.name);
            const auto samples = decode(pack, effect);
            EXPECT_GT(loudestMoment(samples), musicLoudness);
            EXPECT_LT(peak(samples), 1 - musicPeak);
        }
    }
}

TEST(Sound, TunesAreLongLevelAndLoopWithoutAGapOrClick) {
    for (const Tune& tune : tunes) {
        SCOPED_TRACE(tune.clip.name);
        const auto decoded = decode("bgmresources_default", tune.clip);
        const std::span<const float> samples = decoded;
        ASSERT_GE(samples.size(), samplesIn(tune.leastSeconds));
        EXPECT_LT(peak(samples), musicPeak);

        const double level = loudness(samples);
        EXPECT_LT(level, musicLoudness);
        EXPECT_GT(level, musicLoudness - 6);

        EXPECT_GT(loudness(samples.last(samplesIn(0.1))), level - 25) << "silence before the loop point";
        EXPECT_GT(loudness(samples.first(samplesIn(0.02))), level - 25) << "silence after the loop point";
        for (size_t channel = 0; channel < channels; ++channel)
            EXPECT_NEAR(samples.last(channels)[channel], samples[channel], 0.01) << "a click at the loop point";
    }
}

} // namespace
} // namespace kelp
