#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/base/Singleton.h"
#include "ui/media/AudioWorker.h"

class FiniteTimeAction;
class Node;

/// The game's one way to make sound: music and effects through the engine, voices through the Java track player.
/// Calls return at once and take effect in call order. A sound that is not forced is dropped when it would come late.
class AudioSetting : public Singleton<AudioSetting> {
public:
    /// Called with the file, on a worker thread.
    using PreloadCallback = std::function<void(const std::string&)>;

    /// For `playTrackSoundOnceAFrame`: the sound is its own key.
    static constexpr int kKeyOfSound = -1;

    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void preloadMusic(const std::string& file, PreloadCallback done = nullptr);
    /// Of the actions of `fadeOutInMusic`.
    static constexpr int kFadeTag = 911;
    /// Fades the music out, starts `file` and raises the volume to 0.7, by actions on `node`.
    void fadeOutInMusic(Node* node, const std::string& file, bool loop);

    void playEffect(const std::string& file, bool loop = false, bool force = false);
    void pauseEffects();
    void resumeEffects();
    void stopEffects();
    void preloadEffect(const std::string& file, PreloadCallback done = nullptr);

    void setMusicVolume(float volume);
    /// 0 switches effects and track sounds off.
    void setEffectsVolume(float volume);
    float getMusicVolume() const { return musicVolume; }
    float getEffectsVolume() const { return effectsVolume; }

    /// Loads on the calling thread, once for each file, and gives the sound id. Takes no lock.
    int preloadTrackSoundWithBlock(int track, const std::string& file);
    /// A file that was never preloaded plays nothing.
    void playTrackSound(int track, const std::string& file, bool force = false);
    /// Plays once for each key until `clearAlreadyPlayedFlag`.
    void playTrackSoundOnceAFrame(int track, const std::string& file, int key = kKeyOfSound);
    void clearAlreadyPlayedFlag() { playedKeys.clear(); }
    void stopTrack(int track);
    /// As `stopTrack`, but done when it returns.
    void _stopTrack(int track);

    /// These go through the engine's 2D audio, which the music and effects volumes do not reach.
    void play2DSound(const std::string& file, bool loop = false, bool force = false);
    void _playMusic_316(const std::string& file, bool loop);
    void _playMusic_VOLUME_316(float volume);
    float getPlayMusicVolume() const { return playMusicVolume; }

    /// Around direct calls into the engine's audio. Entering waits for the calls made before.
    void enterMutex() { generalWorker.lock(); }
    void exitMutex() { generalWorker.unlock(); }
    /// The same for the track player. Never hold both.
    void enterTrackMutex() { trackWorker.lock(); }
    void exitTrackMutex() { trackWorker.unlock(); }

    /// Returns when every call made so far has taken effect.
    void flush();

private:
    friend class Singleton<AudioSetting>;

    AudioSetting();
    void _init();
    static void _play(AudioWorker& worker, bool force, AudioWorker::Call call);
    void _playTrackSound(int track, int soundId, bool force);
    void _preload(AudioWorker::Call load, const std::string& file, PreloadCallback done);
    FiniteTimeAction* _createVolumeRamp(int steps, float secondsPerStep, float change);

    std::map<std::string, int> soundIds;
    std::set<int> playedKeys;
    std::atomic<float> musicVolume = 1;
    std::atomic<float> effectsVolume = 1;
    int playMusicId = -1;
    float playMusicVolume = 1;
    // Last, so that pending calls finish while the members above are still there.
    AudioWorker generalWorker;
    AudioWorker trackWorker;
};
