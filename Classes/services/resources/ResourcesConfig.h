#pragma once

#include <string>

struct VeltoAudioInfo;

/// One thing to preload, such as `{.type = ResourcesConfig::Type::SpriteSheet, .file = "ui/public"}`.
struct ResourcesConfig {
    enum class Type { SpriteSheet = 0, Sound = 1, AudioTableEntry = 2 };
    enum class SubType { Music = 0, Effect = 1, Track = 2 };

    Type type = Type::SpriteSheet;
    SubType subType = SubType::Music;  ///< of a sound
    int id = 0;                        ///< the track of a track sound
    std::string file{};                ///< a sound, a sheet's property list, or without `texture` a sheet's base name
    std::string texture{};
    VeltoAudioInfo* audioInfo = nullptr;  ///< not owned
};
