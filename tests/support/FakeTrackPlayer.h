#pragma once

#include <fmt/core.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/java/JavaMethodTable.h"
#include "services/TrackMediaPlayer.h"

/// Stands in for the Java track player while it lives. Ids count from 1; a file with "broken" in its name fails.
class FakeTrackPlayer {
public:
    FakeTrackPlayer() {
        java.define(TrackMediaPlayer::kJavaClass, "preloadEffect", [this](int track, std::string file) {
            _note(fmt::format("load {} {}", track, file));
            return file.find("broken") == std::string::npos ? ++lastId : -1;
        });
        java.define(TrackMediaPlayer::kJavaClass, "playEffect", [this](int track, int id) {
            _note(fmt::format("play {} {}", track, id));
            return 0;
        });
        java.define(TrackMediaPlayer::kJavaClass, "stopTrack",
                    [this](int track) { _note(fmt::format("stop {}", track)); });
        JavaBackend::setCurrent(&java);
    }
    ~FakeTrackPlayer() { JavaBackend::setCurrent(nullptr); }

    /// The calls since the last look, such as "play 1 2".
    std::vector<std::string> takeCalls() {
        const std::lock_guard lock(mutex);
        return std::exchange(calls, {});
    }

private:
    void _note(std::string call) {
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }

    JavaMethodTable java;
    std::mutex mutex;
    std::vector<std::string> calls;
    int lastId = 0;
};
