/*
 * Drives SDL_mixer: open starts the audio subsystem and the device, and the destructor shuts both
 * down. Music is loaded anew for each play and freed when stopped, while clips are decoded once
 * per path and kept until the mixer goes. playClip picks a channel number, and the other channel
 * calls take that number.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/Log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a hit is heard within two frames
constexpr int kForever = -1;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.7 gives 90.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // Closed here, since the library leaves it open when it does not know the format.
    Mix_Chunk* clip = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return clip;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    stopMusic();
    // Every channel is halted before the clips are freed, since a playing channel reads from its
    // clip.
    Mix_HaltChannel(-1);
    for (const auto& [path, clip] : clips) Mix_FreeChunk(clip);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    music = Mix_LoadMUS(path.c_str());
    // If loading works but playing fails, music stays set, and the next stopMusic frees it.
    if (music && Mix_PlayMusic(music, loop ? kForever : 1) == 0) return true;
    Log::error("Audio: cannot play {}: {}", path, Mix_GetError());
    return false;
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::stopMusic() {
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
}

bool Mixer::hasMusicEnded() const {
    return Mix_PlayingMusic() == 0;
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}

Mix_Chunk* Mixer::_clip(const std::string& path) {
    // A failed decode keeps its null entry, so a bad file is read and logged once rather than at
    // every hit.
    const auto [entry, isNew] = clips.try_emplace(path, nullptr);
    if (isNew) {
        entry->second = decode(path);
        if (!entry->second) Log::error("Audio: cannot play {}: {}", path, Mix_GetError());
    }
    return entry->second;
}

int Mixer::playClip(const std::string& path, bool loop, float volume) {
    Mix_Chunk* clip = _clip(path);
    const int channel = Mix_GroupAvailable(-1);
    // Checked before the volume is set, because SDL_mixer takes channel -1 to mean all of them.
    if (!clip || channel < 0) return -1;
    // The volume comes first, or the clip's first moment sounds at its predecessor's.
    setChannelVolume(channel, volume);
    // For clips the library counts the repeats after the first play, hence 0 for once.
    return Mix_PlayChannel(channel, clip, loop ? kForever : 0);
}

void Mixer::setChannelPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::stopChannel(int channel) {
    Mix_HaltChannel(channel);
}

bool Mixer::hasChannelEnded(int channel) const {
    return Mix_Playing(channel) == 0;
}

void Mixer::setChannelVolume(int channel, float volume) {
    Mix_Volume(channel, toMixerVolume(volume));
}
