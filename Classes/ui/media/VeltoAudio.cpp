/*
 * Looks up table rows by name and sends each sound one of three ways: music and plain effects go
 * to the engine, track sounds to the track player through trackWorker. A track sound needs the id
 * that preloadAudio writes into its row, so preloading comes before playing. Direct calls to the
 * track player take the worker as a lock, which first waits for the posted plays. Fades are tagged
 * actions on a node that set the music volume step by step.
 */
#include "ui/media/VeltoAudio.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/TrackMediaPlayer.h"
#include "services/resources/ResourcesLoader.h"

namespace {

constexpr int kFadeTag = -2195263;

Node* fadeNode(Node* given) {
    return given ? given : Director::getInstance()->getRunningScene();
}

float runFade(Node* node, FiniteTimeAction* fade) {
    // The shared tag makes a new fade replace the one running on this node; otherwise both would
    // set the volume in turn.
    node->stopActionByTag(kFadeTag);
    node->runAction(fade, kFadeTag);
    return fade->getDuration();
}

}  // namespace

VeltoAudio::VeltoAudio() = default;

void VeltoAudio::_init() {
    reloadAudioInfos();
}

void VeltoAudio::reloadAudioInfos() {
    // The rows go before the file is read, so a failed read leaves the table empty. New rows start
    // without a sound id, and preloadAudio fills it in again from preloaded, which outlives the
    // reload.
    infos.clear();
    rapidjson::Document table;
    if (!DataCoder::readJsonDocFromEncodeFile("table/table_audio.json", table, true, true)) return;
    VeltoValueMap(table).forEach([this](const std::string& name, const VeltoValueMap& row) {
        VeltoAudioInfo info;
        info.name = name;
        info.loadFromDataMap(row);
        infos.emplace(name, std::move(info));
    });
}

void VeltoAudio::playAudio(const std::string& name) {
    if (const auto found = infos.find(name); found != infos.end()) playAudio(found->second);
}

int VeltoAudio::playAudio(const VeltoAudioInfo& info) {
    // Only effects are skipped while muted; music still starts, so that it is there when the
    // volume comes back.
    if (info.res.empty() || (info.isEffect() && isEffectsMute())) return kNoEffect;

    if (info.isTrackSound()) {
        _playTrackSound(info);
    } else if (info.isEffect()) {
        return Audio::getInstance()->playEffect(info.res, info.loop);
    } else {
        Audio::getInstance()->playMusic(info.res, info.loop);
    }
    return kNoEffect;
}

void VeltoAudio::_playTrackSound(const VeltoAudioInfo& info) {
    if (info.soundId == 0) return;
    if (info.limitFlag != VeltoAudioInfo::kNoLimit) {
        // A sound limited alone is keyed by its own id, a group by its negative flag: a table
        // value of 5 is stored as ~5 = -6, so the rows with 5 share one key.
        const int key = info.limitFlag == VeltoAudioInfo::kLimitAlone ? info.soundId : info.limitFlag;
        // A key that is already in the history means a play since the last clearing, so this one
        // is left out.
        if (!playHistory.insert(key).second) return;
    }

    // Both numbers are copied, because the job runs later on the worker's thread, when the row may
    // have been reloaded.
    auto play = [track = info.track, soundId = info.soundId] { TrackMediaPlayer::playEffect(track, soundId); };
    if (info.allowMiss) {
        trackWorker.postDroppable(play);
    } else {
        trackWorker.post(play);
    }
}

void VeltoAudio::preloadAudio(VeltoAudioInfo& info) {
    if (info.res.empty()) return;
    const VeltoEffectTrackKey key{info.track, info.res};

    // Files are recorded per track, so one file on two tracks is loaded twice, while a second row
    // with the same track and file takes over the known id.
    if (const auto found = preloaded.find(key); found != preloaded.end()) {
        if (info.isTrackSound()) info.soundId = found->second;
        return;
    }
    if (info.isTrackSound()) {
        _preloadTrackSound(info);
        return;
    }
    if (info.isEffect()) {
        Audio::getInstance()->preloadEffect(info.res);
    } else {
        Audio::getInstance()->preloadMusic(info.res);
    }
    preloaded[key] = VeltoAudioInfo::kNoSoundId;
}

void VeltoAudio::_preloadTrackSound(VeltoAudioInfo& info) {
    // Locking lets the posted plays finish first, so the calling thread may wait here.
    std::lock_guard guard(trackWorker);
    info.soundId = TrackMediaPlayer::preloadEffect(info.track, info.res);
    if (info.soundId == VeltoAudioInfo::kNoSoundId) return;  // not recorded, so that it is tried again
    preloaded[{info.track, info.res}] = info.soundId;
    // stopTracks goes by this set, so it reaches only tracks that have had a sound preloaded.
    tracks.insert(info.track);
}

void VeltoAudio::preloadToResourcesLoader(ResourcesLoader* loader) {
    std::vector<VeltoAudioInfo*> all;
    for (auto& [name, info] : infos) all.push_back(&info);
    preloadToResourcesLoader(loader, all);
}

void VeltoAudio::preloadToResourcesLoader(ResourcesLoader* loader, const std::vector<VeltoAudioInfo*>& list) {
    for (VeltoAudioInfo* info : list) {
        loader->pushBackResourceConfig({.type = ResourcesConfig::Type::AudioTableEntry, .audioInfo = info});
    }
}

void VeltoAudio::stopMusic() {
    Audio::getInstance()->stopMusic();
}

void VeltoAudio::pauseMusic() {
    Audio::getInstance()->pauseMusic();
}

void VeltoAudio::resumeMusic() {
    Audio::getInstance()->resumeMusic();
}

bool VeltoAudio::isMusicPlaying() const {
    return Audio::getInstance()->isMusicPlaying();
}

void VeltoAudio::pauseEffects() {
    Audio::getInstance()->pauseAllEffects();
}

void VeltoAudio::resumeEffects() {
    Audio::getInstance()->resumeAllEffects();
}

void VeltoAudio::stopEffects() {
    Audio::getInstance()->stopAllEffects();
    stopTracks();
}

void VeltoAudio::pauseEffect(int id) {
    if (id != kNoEffect) Audio::getInstance()->pauseEffect(id);
}

void VeltoAudio::resumeEffect(int id) {
    if (id != kNoEffect) Audio::getInstance()->resumeEffect(id);
}

void VeltoAudio::stopEffect(int id) {
    if (id != kNoEffect) Audio::getInstance()->stopEffect(id);
}

void VeltoAudio::stopTrack(int track) {
    std::lock_guard guard(trackWorker);
    TrackMediaPlayer::stopTrack(track);
}

void VeltoAudio::stopTracks() {
    std::lock_guard guard(trackWorker);
    for (const int track : tracks) TrackMediaPlayer::stopTrack(track);
}

void VeltoAudio::setMusicVolume(float volume) {
    musicVolume = volume;
    Audio::getInstance()->setMusicVolume(volume);
}

void VeltoAudio::setEffectsVolume(float volume) {
    effectsVolume = volume;
    Audio::getInstance()->setEffectsVolume(volume);
}

void VeltoAudio::setMusicMaxVolume(float volume) {
    musicMaxVolume = volume;
    if (volume > musicVolume) setMusicVolume(volume);
}

void VeltoAudio::setEffectsMaxVolume(float volume) {
    effectsMaxVolume = volume;
    if (volume > effectsVolume) setEffectsVolume(volume);
}

FiniteTimeAction* VeltoAudio::_createFade(float seconds, float from, float to) {
    return ActionFloat::create(seconds, from, to, [this](float volume) { setMusicVolume(volume); });
}

float VeltoAudio::fadeOutMusic(const std::string&, float seconds, Node* node) {
    node = fadeNode(node);
    if (isMusicMute() || !node) return 0;
    return runFade(node, _createFade(seconds, musicVolume, 0));
}

float VeltoAudio::fadeInMusic(const std::string& name, float seconds, Node* node) {
    playAudio(name);
    node = fadeNode(node);
    if (isMusicMute() || !node) return 0;
    // Without this the music would keep its old volume until the action's first step.
    setMusicVolume(0);
    return runFade(node, _createFade(seconds, 0, musicMaxVolume));
}

float VeltoAudio::fadeOutInMusic(const std::string& name, float outSeconds, float inSeconds, Node* node) {
    // When no music can be heard there is nothing to fade out, so only the second half is done.
    if (isMusicMute() || !isMusicPlaying()) return fadeInMusic(name, inSeconds, node);
    node = fadeNode(node);
    if (!node) return 0;
    // The music changes between the two fades, at volume 0. With 1 second out and 2 seconds in,
    // the returned length is 3.
    return runFade(node, Sequence::create({_createFade(outSeconds, musicVolume, 0),
                                           CallFunc::create([this, name] { playAudio(name); }),
                                           _createFade(inSeconds, 0, musicMaxVolume)}));
}

void VeltoAudio::stopFadeMusic() {
    // The volume stays where the fade had brought it.
    if (Node* scene = fadeNode(nullptr)) scene->stopActionByTag(kFadeTag);
}
