#pragma once

#include <string>

/// The Java side's player of short sounds. A track plays one sound at a time, and can be cut off by its number.
/// It may be called from any thread.
class TrackMediaPlayer {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/TrackMediaPlayer";

    TrackMediaPlayer() = delete;

    /// Blocks until the file is loaded. Returns the id that `playEffect` takes, or -1.
    static int preloadEffect(int track, const std::string& path);
    static int playEffect(int track, int soundId);
    static void stopTrack(int track);
};
