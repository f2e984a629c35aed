#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
struct _Mix_Music;

/// The sound card, through SDL2_mixer: one streamed piece of music and a row of channels for decoded clips.
/// Only `Audio` uses it, under its lock. Paths are absolute; a file that does not decode is logged as an error.
class Mixer {
public:
    static constexpr int kChannelCount = 32;

    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    bool playMusic(const std::string& path, bool loop);
    void setMusicPaused(bool paused);
    void stopMusic();
    bool hasMusicEnded() const;
    void setMusicVolume(float volume);

    bool loadClip(const std::string& path) { return _clip(path) != nullptr; }
    /// Gives the channel, or -1 when the clip does not decode or no channel is free.
    int playClip(const std::string& path, bool loop, float volume);
    void setChannelPaused(int channel, bool paused);
    void stopChannel(int channel);
    bool hasChannelEnded(int channel) const;
    void setChannelVolume(int channel, float volume);

private:
    Mixer() = default;

    Mix_Chunk* _clip(const std::string& path);

    _Mix_Music* music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> clips;  // null for a file that did not decode
};
