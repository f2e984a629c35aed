#pragma once

#include <string>

class VeltoValueMap;

/// One row of the audio table: a piece of music, an effect, or a sound for a track of the Java track player.
struct VeltoAudioInfo {
    static constexpr int kEffectType = 2;  ///< any other type is music
    static constexpr int kNoLimit = 0;
    static constexpr int kLimitAlone = -1;
    static constexpr int kNoSoundId = -1;

    void loadFromDataMap(const VeltoValueMap& row);

    bool isEffect() const { return type == kEffectType; }
    bool isTrackSound() const { return isEffect() && track != 0; }

    std::string name;
    std::string res;  ///< the file's path; empty for a row without one
    int type = 0;
    int track = 0;  ///< 0 plays through the engine
    bool loop = false;
    int limitFlag = kNoLimit;  ///< below `kLimitAlone`: the key of a group that shares one play
    int soundId = kNoSoundId;  ///< the track player's, once preloaded
    bool allowMiss = false;    ///< may be dropped when the track player is busy
};
