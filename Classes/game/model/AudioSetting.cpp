/*
 * Turns each request for sound into a call posted to one of two workers: engine audio goes to
 * generalWorker and the Java track player to trackWorker, so order holds within a worker but not
 * between them. Volumes are also stored on the calling side, where they can be read back at once
 * and can mute a sound before it is queued. Music fades are scene actions that post many small
 * volume changes. A few methods instead call the players directly on the calling thread, and some
 * of these take the worker's lock first.
 */
#include "game/model/AudioSetting.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"
#include "services/TrackMediaPlayer.h"

namespace {

constexpr int kFadeOutPercentPerStep = 2;
constexpr float kFadeOutStepSeconds = 0.01f;
constexpr int kFadeInSteps = 70;
constexpr float kFadeInStep = 0.01f;
constexpr float kFadeInStepSeconds = 0.02f;

Audio& audio() {
    return *Audio::getInstance();
}

}  // namespace

AudioSetting::AudioSetting() = default;

void AudioSetting::_init() {
    // Singletons go in reverse order, and pending calls still look their files up while this one goes.
    FileUtils::getInstance();
}

void AudioSetting::flush() {
    generalWorker.flush();
    trackWorker.flush();
}

void AudioSetting::_play(AudioWorker& worker, bool force, AudioWorker::Call call) {
    if (force) {
        worker.post(std::move(call));
    } else {
        worker.postDroppable(std::move(call));
    }
}

// The file name is copied into the closure, so the caller's string may go before the load ends. An
// empty callback is accepted.
void AudioSetting::_preload(AudioWorker::Call load, const std::string& file, PreloadCallback done) {
    generalWorker.post(std::move(load), [file, done = std::move(done)] {
        if (done) done(file);
    });
}

void AudioSetting::playMusic(const std::string& file, bool loop) {
    generalWorker.post([file, loop] { audio().playMusic(file, loop); });
}

void AudioSetting::pauseMusic() {
    generalWorker.post([] { audio().pauseMusic(); });
}

void AudioSetting::resumeMusic() {
    generalWorker.post([] { audio().resumeMusic(); });
}

void AudioSetting::stopMusic() {
    generalWorker.post([] { audio().stopMusic(); });
}

void AudioSetting::preloadMusic(const std::string& file, PreloadCallback done) {
    _preload([file] { audio().preloadMusic(file); }, file, std::move(done));
}

void AudioSetting::fadeOutInMusic(Node* node, const std::string& file, bool loop) {
    // A fade still running on this node would add its own steps to the new ones.
    node->stopActionByTag(kFadeTag);

    int stepsOut = 0;
    {
        // Taking the lock lets earlier calls finish, so the volume read here already includes
        // them.
        std::lock_guard guard(generalWorker);
        if (audio().isMusicPlaying()) {
            // The division rounds down: at volume 0.55, 55 / 2 gives 27 steps, which take off 0.54
            // and leave about 0.01.
            stepsOut = static_cast<int>(audio().getMusicVolume() * 100) / kFadeOutPercentPerStep;
        }
        // With no music playing, or a volume below 0.02, there is no ramp down and the new file
        // follows at once.
        if (stepsOut <= 0) audio().setMusicVolume(0);
    }

    std::vector<FiniteTimeAction*> steps;
    if (stepsOut > 0) {
        steps.push_back(_createVolumeRamp(stepsOut, kFadeOutStepSeconds, -kFadeOutPercentPerStep / 100.0f));
    }
    steps.push_back(CallFunc::create([this, file, loop] {
        // The steps down are a whole number; what they leave over must not add to the final volume.
        generalWorker.post([] { audio().setMusicVolume(0); });
        // Posted after the volume change to the same worker, so the new music starts silent.
        playMusic(file, loop);
    }));
    // 70 steps of 0.01 reach 0.7 in about 1.4 seconds. Only the engine's volume moves; the
    // musicVolume field keeps what setMusicVolume last stored.
    steps.push_back(_createVolumeRamp(kFadeInSteps, kFadeInStepSeconds, kFadeInStep));

    node->runAction(Sequence::create(steps), kFadeTag);
}

// Each step reads the engine's volume when the worker runs it, and adds to that. The steps
// therefore build on each other, and on whatever volume is set in between.
FiniteTimeAction* AudioSetting::_createVolumeRamp(int steps, float secondsPerStep, float change) {
    auto* step = CallFunc::create([this, change] {
        generalWorker.post([change] { audio().setMusicVolume(audio().getMusicVolume() + change); });
    });
    return Repeat::create(Sequence::create({DelayTime::create(secondsPerStep), step}), steps);
}

void AudioSetting::playEffect(const std::string& file, bool loop, bool force) {
    if (effectsVolume == 0) return;
    _play(generalWorker, force, [this, file, loop] {
        // Checked again on the worker, because the volume may have become 0 while the call waited.
        if (effectsVolume != 0) audio().playEffect(file, loop);
    });
}

void AudioSetting::pauseEffects() {
    generalWorker.post([] { audio().pauseAllEffects(); });
}

void AudioSetting::resumeEffects() {
    generalWorker.post([] { audio().resumeAllEffects(); });
}

void AudioSetting::stopEffects() {
    generalWorker.post([] { audio().stopAllEffects(); });
}

void AudioSetting::preloadEffect(const std::string& file, PreloadCallback done) {
    _preload([file] { audio().preloadEffect(file); }, file, std::move(done));
}

void AudioSetting::setMusicVolume(float volume) {
    musicVolume = volume;
    generalWorker.post([volume] { audio().setMusicVolume(volume); });
}

void AudioSetting::setEffectsVolume(float volume) {
    effectsVolume = volume;
    generalWorker.post([volume] { audio().setEffectsVolume(volume); });
}

int AudioSetting::preloadTrackSoundWithBlock(int track, const std::string& file) {
    if (const auto found = soundIds.find(file); found != soundIds.end()) return found->second;
    // Ids are kept by file alone, so a later call with another track gets the first id and loads
    // nothing.
    return soundIds[file] = TrackMediaPlayer::preloadEffect(track, file);
}

void AudioSetting::playTrackSound(int track, const std::string& file, bool force) {
    const auto sound = soundIds.find(file);
    if (effectsVolume != 0 && sound != soundIds.end()) _playTrackSound(track, sound->second, force);
}

// Effects at volume 0 return before a key is spent, so the sound can still play once they are back
// on. A caller's key is spent even if the file turns out to be unknown. Keys and sound ids share
// one set: after key 5, the sound with id 5 counts as played too.
void AudioSetting::playTrackSoundOnceAFrame(int track, const std::string& file, int key) {
    if (effectsVolume == 0) return;
    if (key != kKeyOfSound && !playedKeys.insert(key).second) return;
    const auto sound = soundIds.find(file);
    if (sound == soundIds.end()) return;
    if (key == kKeyOfSound && !playedKeys.insert(sound->second).second) return;
    _playTrackSound(track, sound->second, false);
}

void AudioSetting::_playTrackSound(int track, int soundId, bool force) {
    // The id is looked up before posting, so the worker never touches soundIds, which has no lock.
    _play(trackWorker, force, [track, soundId] { TrackMediaPlayer::playEffect(track, soundId); });
}

void AudioSetting::stopTrack(int track) {
    trackWorker.post([track] { TrackMediaPlayer::stopTrack(track); });
}

void AudioSetting::_stopTrack(int track) {
    // The lock waits for queued plays, so none of them can start after the stop.
    std::lock_guard guard(trackWorker);
    TrackMediaPlayer::stopTrack(track);
}

void AudioSetting::play2DSound(const std::string& file, bool loop, bool force) {
    _play(generalWorker, force, [file, loop] { audio().playSound(file, loop); });
}

void AudioSetting::_playMusic_316(const std::string& file, bool loop) {
    // One id is remembered, so the previous sound must be stopped before its id is overwritten.
    audio().stopSound(playMusicId);
    playMusicId = audio().playSound(file, loop, playMusicVolume);
}

void AudioSetting::_playMusic_VOLUME_316(float volume) {
    // Kept as well as applied, so that the next _playMusic_316 starts at this volume.
    playMusicVolume = volume;
    audio().setSoundVolume(playMusicId, volume);
}
