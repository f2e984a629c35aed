#include "host/HostTrackPlayer.h"

#include <algorithm>

#include "engine/java/JavaMethodTable.h"
#include "services/TrackMediaPlayer.h"

HostTrackPlayer::HostTrackPlayer(const HostContext& context) : HostService(context) {
    const std::string player = TrackMediaPlayer::kJavaClass;
    java.define(player, "preloadEffect", [this](int, const std::string& file) { return _preload(file); });
    java.define(player, "playEffect", [this](int track, int soundId) { return _play(track, soundId); });
    java.define(player, "stopTrack", [this](int track) { _stop(track); });
}

int HostTrackPlayer::_preload(const std::string& file) {
    if (!Audio::getInstance()->preloadEffect(file)) {
        return kFailed;
    }
    const std::lock_guard lock(mutex);
    const auto index = std::ranges::find(files, file) - files.begin();
    if (index == std::ssize(files)) {
        files.push_back(file);
    }
    return static_cast<int>(index) + 1;
}

int HostTrackPlayer::_play(int track, int soundId) {
    const std::lock_guard lock(mutex);
    if (soundId < 1 || soundId > std::ssize(files)) {
        return kFailed;
    }
    Audio::Id& playing = playingByTrack.try_emplace(track, Audio::kNoId).first->second;
    Audio::getInstance()->stopSound(playing);
    playing = Audio::getInstance()->playSound(files[soundId - 1]);
    return playing;
}

void HostTrackPlayer::_stop(int track) {
    const std::lock_guard lock(mutex);
    if (const auto playing = playingByTrack.extract(track)) {
        Audio::getInstance()->stopSound(playing.mapped());
    }
}
