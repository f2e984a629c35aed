/*
 * Passes sound calls straight to Java: a file is preloaded for a track, and the id from that is
 * then played there.
 */
#include "services/TrackMediaPlayer.h"

#include "engine/java/JavaClass.h"

namespace {
constexpr JavaClass kJava(TrackMediaPlayer::kJavaClass);
}

int TrackMediaPlayer::preloadEffect(int track, const std::string& path) {
    return kJava.call<int>("preloadEffect", track, path);
}

int TrackMediaPlayer::playEffect(int track, int soundId) {
    return kJava.call<int>("playEffect", track, soundId);
}

void TrackMediaPlayer::stopTrack(int track) {
    kJava.call("stopTrack", track);
}
