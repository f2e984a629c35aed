#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "ui/media/AudioWorker.h"
#include "ui/media/VeltoAudioInfo.h"

class FiniteTimeAction;
class Node;
class ResourcesLoader;

/// A file as preloaded for one track.
struct VeltoEffectTrackKey {
    int track = 0;
    std::string file;

    auto operator<=>(const VeltoEffectTrackKey&) const = default;
};

/// Plays the sounds of the audio table by name, and keeps the volumes. For the main thread.
class VeltoAudio : public Singleton<VeltoAudio> {
public:
    static constexpr int kNoEffect = -1;

    void reloadAudioInfos();
    std::unordered_map<std::string, VeltoAudioInfo>& getAudioInfos() { return infos; }

    /// An unknown name plays nothing.
    void playAudio(const std::string& name);
    /// Gives the engine's id for an engine effect, and `kNoEffect` for anything else.
    int playAudio(const VeltoAudioInfo& info);
    /// Lets limited sounds play again; call it each frame to limit them to one play a frame.
    void clearOneFramePlayHistroy() { playHistory.clear(); }

    void preloadAudio(VeltoAudioInfo& info);
    /// The loader points into the table, so do not reload the table until it has finished.
    void preloadToResourcesLoader(ResourcesLoader* loader);
    void preloadToResourcesLoader(ResourcesLoader* loader, const std::vector<VeltoAudioInfo*>& list);

    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    void pauseEffects();
    void resumeEffects();
    /// Stops the tracks too.
    void stopEffects();
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopEffect(int id);
    void stopTrack(int track);
    void stopTracks();

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getMusicVolume() const { return musicVolume; }
    float getEffectsVolume() const { return effectsVolume; }
    /// The level that unmuting and fades return to. It raises a lower current volume, and leaves a higher one.
    void setMusicMaxVolume(float volume);
    void setEffectsMaxVolume(float volume);
    void setMusicMute(bool mute) { setMusicVolume(mute ? 0 : musicMaxVolume); }
    void setEffectsMute(bool mute) { setEffectsVolume(mute ? 0 : effectsMaxVolume); }
    bool isMusicMute() const { return musicVolume == 0; }
    bool isEffectsMute() const { return effectsVolume == 0; }

    /// Fades run on `node`, or on the running scene. Each gives the length of the fade it started, or 0.
    float fadeOutMusic(const std::string& name, float seconds, Node* node = nullptr);
    float fadeInMusic(const std::string& name, float seconds, Node* node = nullptr);
    float fadeOutInMusic(const std::string& name, float outSeconds, float inSeconds, Node* node = nullptr);
    /// Stops a fade on the running scene.
    void stopFadeMusic();

private:
    friend class Singleton<VeltoAudio>;

    VeltoAudio();
    void _init();
    void _playTrackSound(const VeltoAudioInfo& info);
    void _preloadTrackSound(VeltoAudioInfo& info);
    FiniteTimeAction* _createFade(float seconds, float from, float to);

    std::unordered_map<std::string, VeltoAudioInfo> infos;
    std::set<int> tracks;
    std::map<VeltoEffectTrackKey, int> preloaded;
    std::set<int> playHistory;
    float musicVolume = 1;
    float effectsVolume = 1;
    float musicMaxVolume = 1;
    float effectsMaxVolume = 1;
    AudioWorker trackWorker;
};
