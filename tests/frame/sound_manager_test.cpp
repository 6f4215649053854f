/*
 * Drives the sound manager frame by frame and looks at the music and effect channels to see what
 * came of each request. Requests made before the packs are loaded wait for them, so most tests
 * load the packs first. The manager is one shared instance, reached through sound().
 */
#include "frame/sound_manager.h"

#include "engine/core/log.h"
#include "support/game_test.h"

namespace kelp {
namespace {

class Sounds : public GameTest {
protected:
    Sounds() {
        launchScene([](Node&) {});
    }

    static SoundManager& sound() { return SoundManager::Instance(); }

    void loadPacks() {
        sound().loadAllPacks();
        step(3);
    }

    static int channelsPlaying(std::string_view name) {
        // Counts channels, not requests, so two requests that were merged count once.
        int count = 0;
        for (int i = 0; i < Audio::effectChannelCount; ++i)
            count += audio().effect(i).isPlaying() && audio().effect(i).clip().name() == name;
        return count;
    }

    // How many times the length of its clip an effect goes on from here.
    long playsOf(std::string_view name) {
        // Frames are counted at 60 a second: a clip of 0.5 seconds heard for 90 frames gives 90 /
        // 60 / 0.5 = 3. The length is read from channel 0, so the effect must have been played
        // there.
        int frames = 0;
        for (step(); channelsPlaying(name) > 0; step())
            ++frames;
        return std::lround(frames / 60.0 / audio().effect(0).clip().seconds());
    }
};

TEST_F(Sounds, EarlyRequestsWaitForTheirPackUnlessTheyAreStopped) {
    sound().playBGM("BGM_0");
    playSE("LogboSE");
    playSE("water_loop", SoundManager::UNTIL_STOPPED);
    // A stop also withdraws a request that is still waiting.
    sound().stopSE("water_loop");
    step(10);
    loadPacks();
    EXPECT_EQ(audio().music().clip().name(), "BGM_0");
    EXPECT_FLOAT_EQ(audio().music().volume(), 1.2f);
    EXPECT_EQ(playsOf("LogboSE"), 1);
    EXPECT_EQ(channelsPlaying("water_loop"), 0);

    const LogCapture log;
    playSE("Misspelt");
    step(3);
    EXPECT_EQ(takeFailures().size(), 1u);
}

TEST_F(Sounds, StoppedMusicDoesNotStartWhenItsPackArrives) {
    sound().playBGM("BGM_0");
    sound().stopFadeBGM(1);
    loadPacks();
    EXPECT_FALSE(audio().music().isPlaying());
}

TEST_F(Sounds, EffectsStartOneAFrameMergeAndRepeat) {
    loadPacks();
    for (const char* name : {"CoinSE", "CoinSE", "StampSE"})
        playSE(name);
    step();
    // Two frames on, StampSE is heard as well, while the two requests for CoinSE share one
    // channel.
    EXPECT_EQ(channelsPlaying("StampSE"), 0);
    step(2);
    EXPECT_EQ(channelsPlaying("CoinSE"), 1);
    EXPECT_EQ(channelsPlaying("StampSE"), 1);
    EXPECT_FLOAT_EQ(audio().effect(1).volume(), 6);

    // Frees the channels, so that LogboSE gets channel 0, where playsOf looks.
    sound().stopSEAll();
    playSE("LogboSE", 3);
    EXPECT_EQ(playsOf("LogboSE"), 3);
}

TEST_F(Sounds, MusicDucksFadesAndIsNotRestarted) {
    loadPacks();
    sound().playFadeBGM("BGM_4", 1);
    wait(0.5);
    // Halfway through a fade of one second the volume is half of 0.8; the tolerance is a little
    // more than one frame's step.
    EXPECT_NEAR(audio().music().volume(), 0.4f, 0.02f);
    wait(1);
    sound().SetBGMClip(0.5f);
    sound().SetBGMClip(2);
    EXPECT_FALSE(sound().playBGM("BGM_4"));
    step();
    // This is 0.8 * 0.5: the later call with 2 has not raised it again.
    EXPECT_FLOAT_EQ(audio().music().volume(), 0.4f);
    EXPECT_TRUE(sound().isPlayingBGM("BGM_4"));
    EXPECT_FALSE(sound().isPlayingBGM("BGM_1"));

    // Music that is on its way out counts as over.
    sound().stopFadeBGM(1);
    wait(0.5);
    EXPECT_FALSE(sound().isPlayingBGM("BGM_4"));
    EXPECT_TRUE(sound().playBGM("BGM_1"));
    wait(1);
    // The rest of the old fade must neither stop nor dim the new music.
    EXPECT_TRUE(audio().music().isPlaying());
    EXPECT_FLOAT_EQ(audio().music().volume(), 1);
    sound().stopFadeBGM(0);
    step();
    EXPECT_FALSE(audio().music().isPlaying());
}

TEST_F(Sounds, ASuspensionHoldsEverythingAndLosesNothing) {
    loadPacks();
    playSE("LogboSE");
    step(2);
    sound().chudan();
    // Suspensions do not add up: the single fukki() below ends both.
    sound().chudan();
    sound().playBGM("BGM_1");
    playSE("CoinSE");
    wait(10);
    EXPECT_FALSE(audio().music().isPlaying());
    EXPECT_EQ(channelsPlaying("LogboSE") + channelsPlaying("CoinSE"), 0);

    sound().fukki();
    step();
    EXPECT_TRUE(audio().music().isPlaying());
    // The ten seconds of waiting were not taken off the effect.
    EXPECT_EQ(channelsPlaying("LogboSE"), 1);
    EXPECT_EQ(channelsPlaying("CoinSE"), 1);
}

} // namespace
} // namespace kelp
