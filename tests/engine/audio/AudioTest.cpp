/*
 * Plays a short generated beep as effect, sound and music, and checks ids, volumes, pauses and
 * errors. SDL's environment variables choose the device before it is opened: one name lets the
 * opening fail, and the disk driver records the output into a file that can be searched for
 * anything but silence. The last test plays from several threads at once while the device closes.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = PlayedSound::Kind;

namespace {

/// A 16-bit mono WAV file of a loud square wave.
std::string beepFile(int sampleCount) {
    // Writes the lowest byte first, as WAV wants it: 44'100 is 0xAC44 and becomes 44 AC 00 00.
    const auto bytes = [](int value, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    std::string samples;
    // The sign flips after 50 samples, which makes a wave of 441 Hz; 2000 samples last about 45
    // ms.
    for (int i = 0; i < sampleCount; ++i) samples += bytes(i / 50 % 2 ? 10'000 : -10'000, 2);
    // The size after RIFF counts what follows it: 36 bytes of header and 2 for each sample. 88'200
    // is the bytes per second, 44'100 * 2.
    return "RIFF" + bytes(36 + 2 * sampleCount, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
           bytes(44'100, 4) + bytes(88'200, 4) + bytes(2, 2) + bytes(16, 2) + "data" + bytes(2 * sampleCount, 4) +
           samples;
}

}  // namespace

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        beep = tempDir() + "beep.wav";
        // Written anew for each test, so a test may overwrite it.
        FileUtils::getInstance()->writeFile(beep, beepFile(2000));
    }

    /// Plays through a sound card that is a file, and tells whether anything but silence reached it.
    bool isHeard(const std::function<void()>& playToTheEnd) {
        const std::string recording = tempDir() + "recording.raw";
        // Both variables have to be set before openDevice, which is where SDL reads them.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        EXPECT_TRUE(audio->openDevice());
        playToTheEnd();
        // Closed before reading, so that the recording is finished.
        audio->close();
        // Silence is zero bytes in signed samples. An empty recording counts as silent too.
        return FileUtils::getInstance()->getStringFromFile(recording).find_first_not_of('\0') != std::string::npos;
    }
    void waitForEnd(Audio::Id id) {
        EXPECT_TRUE(runUntil([&] { return !audio->isPlaying(id); }));
    }

    Audio* audio = Audio::getInstance();
    std::string beep;
};

TEST_F(AudioTest, WithNoSoundCardAllWorksSilentlyAndAMissingFileIsStillAnError) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio->openDevice());

    // Without a device the game must notice no difference: effects still get ids, the music counts
    // as playing and the history is kept. A missing file, though, gives no id, leaves no history
    // entry and logs an error.
    audio->playMusic(beep, true);
    EXPECT_NE(audio->playEffect(beep), Audio::kNoId);
    EXPECT_EQ(audio->playEffect("audio/nothing.mp3"), Audio::kNoId);

    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_THAT(audio->getHistory(),
                ElementsAre(PlayedSound{Kind::Music, beep, true}, PlayedSound{Kind::Effect, beep, false}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("audio/nothing.mp3")));
}

TEST_F(AudioTest, EachVolumeSilencesOnlyItsOwnKind) {
    const auto effect = [&] { waitForEnd(audio->playEffect(beep)); };
    const auto sound = [&] { waitForEnd(audio->playSound(beep)); };
    const auto music = [&] {
        audio->playMusic(beep);
        EXPECT_TRUE(runUntil([&] { return !audio->isMusicPlaying(); }));
    };

    audio->setEffectsVolume(0);
    EXPECT_FALSE(isHeard(effect));
    // Set again because a volume doesn't outlast the open and close in isHeard. That is also why
    // the effect further down is heard without its volume being raised first.
    audio->setEffectsVolume(0);
    // playSound doesn't follow the effects volume.
    EXPECT_TRUE(isHeard(sound));
    // A volume below zero has to count as silence.
    audio->setMusicVolume(-0.02f);
    EXPECT_FALSE(isHeard(music));
    audio->setMusicVolume(0);
    EXPECT_TRUE(isHeard(effect));
    audio->setEffectsVolume(0);
    EXPECT_TRUE(isHeard(music));
}

TEST_F(AudioTest, IdsReachOneVoiceAndNeverItsSuccessor) {
    ASSERT_TRUE(audio->openDevice());
    const Audio::Id ended = audio->playEffect(beep);
    waitForEnd(ended);
    const Audio::Id loop = audio->playEffect(beep, true);
    const Audio::Id sound = audio->playSound(beep, true);

    // The id is stale, and the loop may by now use the voice it stood for. Stopping by it must
    // leave the loop alone.
    audio->stopEffect(ended);
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isPlaying(loop));
    audio->resumeEffect(loop);
    // Far more hits than can sound together. Each still gets an id, but none may take the loop's
    // voice.
    for (int hit = 0; hit < 100; ++hit) EXPECT_NE(audio->playEffect(beep), Audio::kNoId);
    EXPECT_TRUE(audio->isPlaying(loop)) << "a storm of hits pushed out a loop";

    audio->stopAllEffects();
    EXPECT_FALSE(audio->isPlaying(loop));
    // stopAllEffects doesn't reach what playSound started.
    EXPECT_TRUE(audio->isPlaying(sound));
}

TEST_F(AudioTest, NewMusicEndsAPauseAndStoppedMusicDoesNotResume) {
    ASSERT_TRUE(audio->openDevice());
    audio->playMusic(beep, true);
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    // A pause belongs to the music it was called on, so the new piece has to start unpaused.
    audio->playMusic(beep);
    EXPECT_TRUE(runUntil([&] { return !audio->isMusicPlaying(); })) << "it never played to its end";

    audio->playMusic(beep, true);
    audio->stopMusic();
    // Stopping forgets the music, so there is nothing left to resume.
    audio->resumeMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(AudioTest, AGarbledFileIsAnError) {
    ASSERT_TRUE(audio->openDevice());
    FileUtils::getInstance()->writeFile(beep, "not a sound");
    EXPECT_EQ(audio->playEffect(beep), Audio::kNoId);
    // playMusic returns no id, so its failure shows only in the state and in the second logged
    // error.
    audio->playMusic(beep);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_THAT(takeErrors(), testing::SizeIs(2));
}

using AudioThreadsTest = AudioTest;

// Each worker fills its own hundred slots of ids, so the vector needs no lock.
TEST_F(AudioThreadsTest, WorkersPlayAtOnceEvenWhileTheDeviceCloses) {
    ASSERT_TRUE(audio->openDevice());
    std::vector<Audio::Id> ids(400);
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < 4; ++worker) {
            workers.emplace_back([&, worker] {
                for (int i = 0; i < 100; ++i) {
                    ids[worker * 100 + i] = audio->playEffect(beep);
                    audio->setEffectsVolume(0.5f);
                }
            });
        }
        // Runs while the workers may still be playing; later calls must get ids as well. The
        // threads are joined at the end of this block, so the ids are read only once they are
        // complete.
        audio->close();
    }
    std::ranges::sort(ids);
    EXPECT_GT(ids.front(), 0);
    // Sorted, equal ids would be neighbours, so finding none proves that no two threads were given
    // the same one.
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
}
