/*
 * Checks that audio calls, which are carried out later than they are made, take effect in the
 * order given. The helpers flush the pending calls before they read, since otherwise they could
 * see the state before them. Music and effects are observed through Audio, track sounds through a
 * fake player that notes its calls as text.
 */
#include "engine/audio/Audio.h"
#include "game/model/AudioSetting.h"
#include "support/EngineTest.h"
#include "support/FakeTrackPlayer.h"
#include "support/ScratchAssets.h"

using testing::ElementsAre;

namespace {

class AudioSettingThreads : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.open(tempDir());
        for (const char* file : {"day.mp3", "night.mp3", "tick.mp3"}) assets.write(file, "sound");
        Audio::getInstance()->close();
        setting = AudioSetting::getInstance();
    }

    float volume() {
        setting->flush();
        return Audio::getInstance()->getMusicVolume();
    }

    // Gives the file played last, or an empty text if nothing has been played.
    std::string lastHeard() {
        setting->flush();
        const auto history = Audio::getInstance()->getHistory();
        return history.empty() ? "" : history.back().file;
    }

    ScratchAssets assets;
    FakeTrackPlayer tracks;
    AudioSetting* setting = nullptr;
};

TEST_F(AudioSettingThreads, CallsTakeEffectInOrderAndExitWaitsForThem) {
    setting->playMusic("day.mp3", true);
    // 2000 calls that contradict each other. The last ones ask for 0.7 and for playing, so a
    // changed order could leave the music silent or paused.
    for (int i = 0; i < 500; ++i) {
        setting->setMusicVolume(0);
        setting->pauseMusic();
        setting->setMusicVolume(0.7f);
        setting->resumeMusic();
    }
    setting->playEffect("tick.mp3", false, true);
    // No flush before this: destroying the instance must itself wait for the calls still pending,
    // the effect included.
    AudioSetting::destroyInstance();

    EXPECT_EQ(Audio::getInstance()->getMusicVolume(), 0.7f);
    EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());
    EXPECT_EQ(Audio::getInstance()->getHistory().back().file, "tick.mp3");
}

TEST_F(AudioSettingThreads, AFadeGoesDownSwapsTheMusicAndEndsAtSevenTenths) {
    setting->playMusic("day.mp3", true);
    setting->fadeOutInMusic(scene(), "night.mp3", true);
    // After 0.25 seconds the old music is still heard, on its way down from 0.7 to 0. After 1.2
    // seconds in all the new one is on its way up, at 0.35.
    runSeconds(0.25f);
    EXPECT_NEAR(volume(), 0.5f, 0.03f);
    EXPECT_EQ(lastHeard(), "day.mp3");
    runSeconds(0.95f);
    EXPECT_NEAR(volume(), 0.35f, 0.02f);
    EXPECT_EQ(lastHeard(), "night.mp3");

    // From wherever an interrupted fade had got to, and from silence.
    for (int round = 0; round < 2; ++round) {
        setting->fadeOutInMusic(scene(), "day.mp3", true);
        runSeconds(2);
        EXPECT_NEAR(volume(), 0.7f, 0.001f);
        setting->stopMusic();
    }
}

TEST_F(AudioSettingThreads, TrackSoundsNeedAPreloadAndEffectsVolume) {
    EXPECT_EQ(setting->preloadTrackSoundWithBlock(1, "voice"), 1);
    EXPECT_EQ(setting->preloadTrackSoundWithBlock(2, "voice"), 1);
    // A sound that was not preloaded must not reach the player, so the list of calls below has no
    // trace of it.
    setting->playTrackSound(1, "never loaded", true);
    setting->playTrackSound(1, "voice", true);
    setting->_stopTrack(1);
    EXPECT_THAT(tracks.takeCalls(), ElementsAre("load 1 voice", "play 1 1", "stop 1"));

    // The same sound three times: the first plays, the second is held back, and the third plays
    // because the flag was cleared after the second. That leaves two calls.
    for (const bool clear : {false, true, false}) {
        setting->playTrackSoundOnceAFrame(2, "voice", 5);
        setting->flush();
        if (clear) setting->clearAlreadyPlayedFlag();
    }
    EXPECT_THAT(tracks.takeCalls(), ElementsAre("play 2 1", "play 2 1"));

    // At volume 0 a sound is not started at all, rather than started silently. The preloaded track
    // and the effect must both leave no record.
    setting->setEffectsVolume(0);
    setting->playTrackSound(1, "voice", true);
    setting->playEffect("tick.mp3", false, true);
    EXPECT_EQ(lastHeard(), "");
    EXPECT_THAT(tracks.takeCalls(), ElementsAre());
}

}  // namespace
