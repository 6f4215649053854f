/*
 * Plays generated clips through the engine's audio and checks both what channels report and which
 * samples come out. A channel's state follows game time, advanced by step, while sound is produced
 * only as a connected Mixer is asked for samples by mix. The two clocks are independent, and
 * several tests rely on moving one without the other. The sox program must be installed, as it
 * makes the clips.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "support/memory_limit.h"
#include "support/temporary_home.h"

#include <algorithm>
#include <cstring>
#include <gmock/gmock.h>
#include <thread>

namespace kelp {
namespace {

using namespace testing;

// The pack holds one clip: half a second of a tone that peaks at 0.1.
class AudioTest : public Test {
protected:
    void SetUp() override {
        // The folder, manifest and clip must all exist before loadPack reads them.
        std::filesystem::create_directories(file.parent_path());
        writeFile(file.parent_path() / "manifest", "kelpwick pack 1\nTone.ogg\nend\n");
        synthesise("0.5 sine 440");
        tone = audio().loadPack("effects").at(0);
    }

    void synthesise(const std::string& sound) {
        const auto command = "sox -n -r 44100 -c 2 '" + file.string() + "' synth " + sound + " vol 0.1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void step(int frames) {
        while (frames-- > 0)
            game.step();
    }

    std::vector<float> mix(double seconds) {
        // Two floats for each moment, one for each side.
        std::vector<float> samples(2 * std::size_t(seconds * OggStream::sampleRate));
        mixer->mix(samples);
        return samples;
    }

    // Of the next twentieth of a second, once a change of level has settled.
    float peak() {
        mix(0.01);
        // At 440 Hz a twentieth of a second holds 22 whole waves, so the largest sample is close
        // to the tone's peak.
        return std::ranges::max(mix(0.05));
    }

    TemporaryHome home;
    std::filesystem::path file = home.path() / "packs/effects/Tone.ogg";
    Engine game{{.assetFolder = home.path()}};
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    AudioClip tone;
    // Bound while the fixture is constructed, so the engine that audio() reaches has to be
    // declared above it.
    AudioChannel& channel = audio().effect(0);
};

// Exits with 3 if the pack needs more memory than is left.
void loadWithLittleMemoryLeft(std::string_view pack) {
    leaveMemory(1 << 20);
    try {
        audio().loadPack(pack);
    } catch (const std::bad_alloc&) {
        std::_Exit(3);
    }
    std::_Exit(0);
}

// Reading a clip needs more memory than is left, and that is no damage to the file.
TEST_F(AudioTest, RunningOutOfMemoryIsNotADamagedFile) {
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "the sanitizer reserves terabytes of addresses";
    file = home.path() / "packs/noise/Noise.ogg";
    std::filesystem::create_directories(file.parent_path());
    writeFile(file.parent_path() / "manifest", "kelpwick pack 1\nNoise.ogg\nend\n");
    // Noise hardly compresses, and with the high quality setting 90 seconds make a large file. The
    // size is asserted below because the test proves something only if the clip exceeds the 1 MiB
    // left to the child.
    const auto command = "sox -n -r 44100 -c 2 -C 10 '" + file.string() + "' synth 90 whitenoise";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_GT(std::filesystem::file_size(file), 3u << 20);

    EXPECT_EXIT(loadWithLittleMemoryLeft("noise"), ExitedWithCode(3), "");
}

TEST_F(AudioTest, AClipPlaysForItsLengthInGameTimeLessPauses) {
    EXPECT_EQ(tone.name(), "Tone");
    audio().music().play(tone, true);
    channel.play(tone);
    // The half second is 30 frames, here 20 before the pause and 10 after it. The 100 paused
    // frames would have outlasted the clip had they counted.
    step(20);
    channel.pause();
    step(100);
    EXPECT_TRUE(channel.isPaused());
    EXPECT_FALSE(channel.isPlaying());
    channel.resume();
    step(9);
    EXPECT_TRUE(channel.isPlaying());
    step(1);
    EXPECT_FALSE(channel.isPlaying());
    // Pausing a channel whose clip has ended does nothing.
    channel.pause();
    EXPECT_FALSE(channel.isPaused());

    EXPECT_TRUE(audio().music().isPlaying());
    audio().music().stop();
    EXPECT_FALSE(audio().music().isPlaying());
}

TEST_F(AudioTest, WhatIsHeardFollowsTheChannel) {
    audio().connect(mixer);
    channel.setVolume(5);
    channel.play(tone, true);
    // Goes past the end of the clip twice, so what is heard afterwards comes from its repetition.
    mix(1.1);
    EXPECT_NEAR(peak(), 0.5, 0.03);
    // The tone would peak at 0.1 * 100 = 10, but the output has to stay within 1.
    channel.setVolume(100);
    EXPECT_THAT(peak(), AllOf(Gt(0.9), Le(1)));
    channel.setMuted(true);
    EXPECT_EQ(peak(), 0);
    // Unmuted first, so that the silence that follows is due to stop.
    channel.setMuted(false);
    channel.stop();
    EXPECT_EQ(peak(), 0);
}

TEST_F(AudioTest, APausedClipKeepsItsPlaceAndAnEndedOneRingsOut) {
    audio().connect(mixer);
    channel.play(tone);
    channel.pause();
    EXPECT_EQ(peak(), 0);
    mix(2);
    channel.resume();
    // In game time the clip is now over, but the mixer has yet to deliver most of it. The stop
    // that follows must not cut off that rest, unlike stopping a clip that still plays.
    step(30);
    channel.stop();
    EXPECT_NEAR(peak(), 0.1, 0.01);
    mix(0.5);
    EXPECT_EQ(peak(), 0);
}

TEST_F(AudioTest, SoundReachesTheDevice) {
    const auto recording = home.path() / "recording";
    // SDL's disk driver writes the samples to a file in place of a sound card. It reads these
    // variables when the device is opened, so they come first.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(audio().openDevice());
    audio().music().play(tone, true);
    float loudest = 0;
    for (int tries = 0; tries < 200 && loudest < 0.05f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string bytes = readFile(recording);
        // One more than the whole floats, so that the vector is never empty and has room for a
        // sample written only in part: 10 bytes get 3 floats.
        std::vector<float> samples(bytes.size() / sizeof(float) + 1);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        loudest = std::ranges::max(samples);
    }
    EXPECT_NEAR(loudest, 0.1, 0.02);
}

TEST_F(AudioTest, AMissingOrDamagedPackIsNamed) {
    EXPECT_THAT([] { audio().loadPack("absent"); }, ThrowsMessage<FatalError>(HasSubstr("packs/absent")));
    const auto isRefused = ThrowsMessage<FatalError>(HasSubstr(file.string()));
    const auto load = [] { audio().loadPack("effects"); };

    // Long enough to have pages that opening does not look at.
    synthesise("5 whitenoise");
    const std::string whole = readFile(file);
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    // Each Ogg page begins with these four letters. Cutting at them leaves only intact pages, so
    // the damage shows solely in a missing end, or in the gap where one page was taken out.
    const std::size_t middlePage = whole.find("OggS", whole.size() / 2);
    const std::size_t nextPage = whole.find("OggS", middlePage + 1);
    const std::string head = whole.substr(0, middlePage);
    for (const std::string& damage : {flipped, head, head + whole.substr(nextPage), whole.substr(0, 100), {}}) {
        writeFile(file, damage);
        EXPECT_THAT(load, isRefused) << damage.size() << " of " << whole.size() << " bytes";
    }
    std::filesystem::remove(file);
    EXPECT_THAT(load, isRefused);
}

} // namespace
} // namespace kelp
