#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Mixer;

/// One request to play, as `Audio` remembers it.
struct PlayedSound {
    enum class Kind { Music, Effect, Sound };

    Kind kind = Kind::Effect;
    std::string file;  // as the caller named it
    bool loop = false;

    bool operator==(const PlayedSound&) const = default;
};

/// All that the game can hear: one piece of music, effects that share a volume, and sounds with a volume each.
///
/// Safe to call from any thread, also while the program is ending. It is silent until `openDevice` succeeds; music
/// and loops then still count as playing, anything else is over at once. Files are found through the search paths,
/// and one that is missing is logged as an error, silent or not. Volumes are kept within 0 to 1.
class Audio {
public:
    /// Names one playing effect or sound. Ids are positive and never reused; a stale one is ignored.
    using Id = int;
    static constexpr Id kNoId = -1;

    static Audio* getInstance();

    /// Starts using the sound card. False when there is none.
    bool openDevice();
    /// Stops everything, gives the sound card back, and returns to the state at launch.
    void close();

    /// False when the file is missing.
    bool preloadMusic(const std::string& file);
    /// Replaces the music, also when it is paused.
    void playMusic(const std::string& file, bool loop = false);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// False while paused.
    bool isMusicPlaying();
    void setMusicVolume(float volume);
    float getMusicVolume();

    /// Decodes a file now, so that `playEffect` or `playSound` need not. False when it is missing or garbled.
    bool preloadEffect(const std::string& file);
    /// Gives `kNoId` when the file cannot be played.
    Id playEffect(const std::string& file, bool loop = false);
    void pauseEffect(Id id);
    void resumeEffect(Id id);
    void stopEffect(Id id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume();

    /// Like an effect, but untouched by the effects volume and by the calls on all effects.
    Id playSound(const std::string& file, bool loop = false, float volume = 1);
    void stopSound(Id id);
    void setSoundVolume(Id id, float volume);

    /// Whether an effect or sound is neither over, stopped nor paused.
    bool isPlaying(Id id);

    /// The last `kHistoryLength` files that were started, oldest first: how tests and tools listen.
    std::vector<PlayedSound> getHistory();
    void clearHistory();
    static constexpr std::size_t kHistoryLength = 256;

private:
    struct Voice {
        PlayedSound::Kind kind = PlayedSound::Kind::Effect;
        int channel = -1;  // of the mixer; -1 while silent
        bool loop = false;
        bool paused = false;
    };
    enum class MusicState { Stopped, Playing, Paused };

    Audio();
    ~Audio();

    // The caller of each of these holds the lock.
    Id _startVoice(const PlayedSound& sound, float volume);
    void _dropFinishedVoices();
    void _makeRoomForVoice();
    void _setPaused(Voice& voice, bool paused);
    void _stopVoice(Id id);
    void _remember(const PlayedSound& sound);

    std::mutex mutex;
    std::unique_ptr<Mixer> mixer;  // null while silent
    std::map<Id, Voice> voices;
    Id nextId = 1;
    MusicState musicState = MusicState::Stopped;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::deque<PlayedSound> history;
};
