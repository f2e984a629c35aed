/*
 * Plays sounds by their table names and checks what arrives at the two outputs: the history of
 * Audio for music and plain effects, and FakeTrackPlayer for sounds that have a track. SetUp
 * writes the files and the table before it asks for VeltoAudio. Reading the fake player's calls
 * also takes them away, so each check covers what came after the one before.
 */
#include "engine/audio/Audio.h"
#include "services/resources/ResourcesLoader.h"
#include "support/EngineTest.h"
#include "support/FakeTrackPlayer.h"
#include "support/ScratchAssets.h"
#include "ui/media/VeltoAudio.h"

using testing::ElementsAre;

namespace {

class VeltoAudioThreads : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.open(tempDir());
        // The sounds with a track get no file here, as the tests only look at the calls that the
        // fake player notes.
        for (const char* file : {"audio/day.mp3", "audio/night.mp3", "audio/tick.mp3"}) assets.write(file, "sound");
        assets.writeScrambled("table/table_audio.json", R"({
            "day": {"res": "day", "type": "1", "loop": "1"},
            "night": {"res": "night", "type": "1", "loop": "1"},
            "tick": {"res": "tick", "type": "2"},
            "silent": {"res": "-", "type": "2", "track": "1"},
            "groupA": {"res": "a", "type": "2", "track": "1", "limitFlag": "1"},
            "groupB": {"res": "b", "type": "2", "track": "1", "limitFlag": "1"},
            "alone": {"res": "a", "type": "2", "track": "1", "limitFlag": "-1"},
            "broken": {"res": "broken", "type": "2", "track": "2"}})");
        audio = VeltoAudio::getInstance();
        Audio::getInstance()->close();
    }

    static std::vector<std::string> heard() {
        std::vector<std::string> files;
        for (const PlayedSound& sound : Audio::getInstance()->getHistory()) files.push_back(sound.file);
        return files;
    }

    void play(std::initializer_list<const char*> names) {
        for (const char* name : names) audio->playAudio(name);
    }

    ScratchAssets assets;
    FakeTrackPlayer tracks;
    VeltoAudio* audio = nullptr;
};

TEST_F(VeltoAudioThreads, TrackSoundsLoadOnceAndKeepTheirLimits) {
    auto& infos = audio->getAudioInfos();
    auto* loader = ResourcesLoader::create();
    std::vector<VeltoAudioInfo*> list;
    // Six entries give four loads: "groupA" and "alone" share a.mp3, "silent" has no sound, and
    // "broken", listed twice, is asked for twice.
    for (const char* name : {"groupA", "groupB", "alone", "silent", "broken", "broken"})
        list.push_back(&infos.at(name));
    audio->preloadToResourcesLoader(loader, list);
    scene()->addChild(loader);
    loader->startLoad();
    runFrames(8);
    EXPECT_THAT(tracks.takeCalls(), ElementsAre("load 1 audio/a.mp3", "load 1 audio/b.mp3", "load 2 audio/broken.mp3",
                                                "load 2 audio/broken.mp3"));

    // "groupA" plays and bars "groupB", which has the same limit flag. "alone", with flag -1, is
    // not barred by the group but only by its own first play. The last two names make no sound.
    play({"groupA", "groupB", "alone", "alone", "silent", "unknown"});
    // Clearing the history of the frame lifts the limits, so "groupB" can play now, as sound 2.
    audio->clearOneFramePlayHistroy();
    play({"groupB"});
    audio->stopTracks();
    EXPECT_THAT(tracks.takeCalls(), ElementsAre("play 1 1", "play 1 1", "play 1 2", "stop 1"));
}

TEST_F(VeltoAudioThreads, MutedEffectsLeaveTheMusicAndUnmutingReturnsToTheMaximum) {
    audio->setEffectsMaxVolume(0.5f);
    // The volume is relative to the maximum: it still reads 1, while Audio gets 0.5.
    EXPECT_EQ(audio->getEffectsVolume(), 1);
    audio->setEffectsMute(true);
    // Only "day" is heard of these, because it is music. "tick" is heard once, from the call after
    // the unmuting.
    play({"tick", "broken", "day"});
    audio->setEffectsMute(false);
    play({"tick"});
    audio->stopTracks();

    EXPECT_EQ(Audio::getInstance()->getEffectsVolume(), 0.5f);
    EXPECT_THAT(heard(), ElementsAre("audio/day.mp3", "audio/tick.mp3"));
    // The muted track sound reached no track, so even stopTracks has nothing to stop.
    EXPECT_THAT(tracks.takeCalls(), ElementsAre());
}

TEST_F(VeltoAudioThreads, FadesSwapTheMusicAtSilenceAndNeverStrandTheVolume) {
    play({"day"});
    // The result is the length of the whole fade, 1 s out and 2 s in.
    EXPECT_FLOAT_EQ(audio->fadeOutInMusic("night", 1, 2), 3);
    runSeconds(0.5f);
    EXPECT_NEAR(audio->getMusicVolume(), 0.5f, 0.02f);
    EXPECT_THAT(heard(), ElementsAre("audio/day.mp3"));
    runSeconds(1);
    // After 1.5 s the music has changed and is 0.5 s into its 2 s rise, hence 0.25.
    EXPECT_NEAR(audio->getMusicVolume(), 0.25f, 0.02f);
    EXPECT_THAT(heard(), ElementsAre("audio/day.mp3", "audio/night.mp3"));
    runSeconds(2);
    EXPECT_EQ(audio->getMusicVolume(), 1);

    Director::destroyInstance();
    // With no scene to carry the fade, the call reports a length of 0 and must leave the volume at
    // full, not at the silence from which a fade starts.
    EXPECT_EQ(audio->fadeInMusic("day", 1), 0) << "no scene to fade on";
    EXPECT_EQ(audio->getMusicVolume(), 1);
}

}  // namespace
