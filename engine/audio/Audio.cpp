/*
 * Keeps the books on what is playing, and passes each order on to a mixer once a device is open.
 * Effects and sounds become voices in one map keyed by a rising id, each tied to a mixer channel,
 * while music has a single state of its own. Public methods take the mutex before they touch this
 * state, and the underscored helpers rely on that. No one reports that a voice has ended: such
 * voices are swept out when another starts or isPlaying is asked.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

using Kind = PlayedSound::Kind;

/// The file's absolute path, or "" after logging that it is missing.
std::string locate(const std::string& file) {
    const FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(file)) return files->fullPathForFilename(file);
    Log::error("Audio: missing sound file {}", file);
    return "";
}

// Written so that NaN fails the comparison and becomes 0; 1.5 becomes 1 and -0.2 becomes 0.
float withinRange(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

Audio* Audio::getInstance() {
    // Never destroyed: nothing waits for the game's sound workers at exit.
    static auto* instance = new Audio;
    return instance;
}

// Defined here, where Mixer is a complete type, as the unique_ptr member needs for its deletion.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    std::lock_guard lock(mutex);
    if (mixer) return true;
    mixer = Mixer::open();
    if (!mixer) return false;
    // Voices begun in silence have channel -1, which SDL_mixer would take to mean all channels, so
    // none may outlive the silence.
    voices.clear();
    musicState = MusicState::Stopped;
    mixer->setMusicVolume(musicVolume);
    return true;
}

void Audio::close() {
    std::lock_guard lock(mutex);
    mixer.reset();
    voices.clear();
    history.clear();
    musicState = MusicState::Stopped;
    // nextId is left to run on, so an id from before the close cannot name a later voice.
    musicVolume = effectsVolume = 1;
}

bool Audio::preloadMusic(const std::string& file) {
    // Music is streamed, so there is nothing to do but make sure that it is there.
    return !locate(file).empty();
}

void Audio::playMusic(const std::string& file, bool loop) {
    const std::string path = locate(file);
    // A missing file returns before anything is touched, so the present music plays on. One that
    // does not decode ends it, since the mixer stops the old piece first; hence Stopped below.
    if (path.empty()) return;

    std::lock_guard lock(mutex);
    const bool started = !mixer || mixer->playMusic(path, loop);
    musicState = started ? MusicState::Playing : MusicState::Stopped;
    if (started) _remember({Kind::Music, file, loop});
}

void Audio::pauseMusic() {
    std::lock_guard lock(mutex);
    if (musicState != MusicState::Playing) return;
    musicState = MusicState::Paused;
    if (mixer) mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    std::lock_guard lock(mutex);
    if (musicState != MusicState::Paused) return;
    musicState = MusicState::Playing;
    if (mixer) mixer->setMusicPaused(false);
}

void Audio::stopMusic() {
    std::lock_guard lock(mutex);
    musicState = MusicState::Stopped;
    if (mixer) mixer->stopMusic();
}

bool Audio::isMusicPlaying() {
    std::lock_guard lock(mutex);
    // A piece that runs out leaves the state at Playing, so the mixer is asked as well.
    return musicState == MusicState::Playing && !(mixer && mixer->hasMusicEnded());
}

void Audio::setMusicVolume(float volume) {
    std::lock_guard lock(mutex);
    musicVolume = withinRange(volume);
    if (mixer) mixer->setMusicVolume(musicVolume);
}

float Audio::getMusicVolume() {
    std::lock_guard lock(mutex);
    return musicVolume;
}

bool Audio::preloadEffect(const std::string& file) {
    const std::string path = locate(file);
    if (path.empty()) return false;
    std::lock_guard lock(mutex);
    return !mixer || mixer->loadClip(path);
}

Audio::Id Audio::playEffect(const std::string& file, bool loop) {
    std::lock_guard lock(mutex);
    return _startVoice({Kind::Effect, file, loop}, effectsVolume);
}

void Audio::pauseEffect(Id id) {
    std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) _setPaused(voice->second, true);
}

void Audio::resumeEffect(Id id) {
    std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) _setPaused(voice->second, false);
}

void Audio::stopEffect(Id id) {
    std::lock_guard lock(mutex);
    _stopVoice(id);
}

void Audio::pauseAllEffects() {
    std::lock_guard lock(mutex);
    for (auto& [id, voice] : voices) {
        if (voice.kind == Kind::Effect) _setPaused(voice, true);
    }
}

void Audio::resumeAllEffects() {
    std::lock_guard lock(mutex);
    for (auto& [id, voice] : voices) {
        if (voice.kind == Kind::Effect) _setPaused(voice, false);
    }
}

void Audio::stopAllEffects() {
    std::lock_guard lock(mutex);
    for (auto next = voices.begin(); next != voices.end();) {
        // Steps on before the voice is erased, since erasing from a map invalidates only the
        // iterator to that entry.
        const auto& [id, voice] = *next++;
        if (voice.kind == Kind::Effect) _stopVoice(id);
    }
}

void Audio::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex);
    effectsVolume = withinRange(volume);
    if (!mixer) return;
    for (const auto& [id, voice] : voices) {
        if (voice.kind == Kind::Effect) mixer->setChannelVolume(voice.channel, effectsVolume);
    }
}

float Audio::getEffectsVolume() {
    std::lock_guard lock(mutex);
    return effectsVolume;
}

Audio::Id Audio::playSound(const std::string& file, bool loop, float volume) {
    std::lock_guard lock(mutex);
    return _startVoice({Kind::Sound, file, loop}, withinRange(volume));
}

void Audio::stopSound(Id id) {
    // Takes no lock itself: stopEffect does, and the mutex is not recursive. One map holds both
    // kinds, so the id is enough.
    stopEffect(id);
}

void Audio::setSoundVolume(Id id, float volume) {
    std::lock_guard lock(mutex);
    const auto voice = voices.find(id);
    if (mixer && voice != voices.end()) mixer->setChannelVolume(voice->second.channel, withinRange(volume));
}

bool Audio::isPlaying(Id id) {
    std::lock_guard lock(mutex);
    _dropFinishedVoices();
    const auto voice = voices.find(id);
    return voice != voices.end() && !voice->second.paused;
}

std::vector<PlayedSound> Audio::getHistory() {
    std::lock_guard lock(mutex);
    return {history.begin(), history.end()};
}

void Audio::clearHistory() {
    std::lock_guard lock(mutex);
    history.clear();
}

Audio::Id Audio::_startVoice(const PlayedSound& sound, float volume) {
    const std::string path = locate(sound.file);
    // Decoding comes before room is made, so that a garbled file does not silence a voice that is
    // still playing.
    if (path.empty() || (mixer && !mixer->loadClip(path))) return kNoId;

    _makeRoomForVoice();
    Voice voice{.kind = sound.kind, .loop = sound.loop};
    if (mixer) {
        voice.channel = mixer->playClip(path, sound.loop, volume);
        if (voice.channel < 0) return kNoId;
        // The channel's last voice may have ended only just now, and its id must not reach the new one.
        std::erase_if(voices, [&](const auto& entry) { return entry.second.channel == voice.channel; });
    }
    voices[nextId] = voice;
    _remember(sound);
    return nextId++;
}

void Audio::_dropFinishedVoices() {
    // A paused channel does not count as ended for SDL_mixer, so paused voices survive. In silence
    // a one-shot goes at the next sweep and a loop stays.
    std::erase_if(voices, [this](const auto& entry) {
        const Voice& voice = entry.second;
        return mixer ? mixer->hasChannelEnded(voice.channel) : !voice.loop;
    });
}

void Audio::_makeRoomForVoice() {
    _dropFinishedVoices();
    if (voices.size() < Mixer::kChannelCount) return;

    // In a storm of hits the oldest short effect is missed least.
    const auto expendable = std::ranges::find_if(
        voices, [](const auto& entry) { return entry.second.kind == Kind::Effect && !entry.second.loop; });
    // Ids rise, so the map's order is by age. If the oldest voices are 5, a looping effect, 6, a
    // sound, and 7, a one-shot effect, then 7 is stopped; with no one-shot effect at all it would
    // be 5. The map is full here, so begin is valid.
    _stopVoice((expendable != voices.end() ? expendable : voices.begin())->first);
}

void Audio::_setPaused(Voice& voice, bool paused) {
    voice.paused = paused;
    if (mixer) mixer->setChannelPaused(voice.channel, paused);
}

// Takes the id by value, since callers pass the key of the very entry that is erased here.
void Audio::_stopVoice(Id id) {
    const auto voice = voices.find(id);
    if (voice == voices.end()) return;
    if (mixer) mixer->stopChannel(voice->second.channel);
    voices.erase(voice);
}

void Audio::_remember(const PlayedSound& sound) {
    if (history.size() == kHistoryLength) history.pop_front();
    history.push_back(sound);
}
