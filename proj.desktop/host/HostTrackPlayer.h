#pragma once

#include <map>
#include <mutex>

#include "engine/audio/Audio.h"
#include "host/HostService.h"

/// Answers `TrackMediaPlayer` through the mixer: each track plays one sound at a time.
class HostTrackPlayer : public HostService {
public:
    explicit HostTrackPlayer(const HostContext& context);

private:
    static constexpr int kFailed = -1;

    int _preload(const std::string& file);
    int _play(int track, int soundId);
    void _stop(int track);

    std::mutex mutex;
    std::vector<std::string> files;  // sound id 1 comes first
    std::map<int, Audio::Id> playingByTrack;
};
