#pragma once

#include <string>

inline constexpr float kMusicVolume = 0.7f;

/// Plays "audio/NAME.mp3" once. Unless forced, it is dropped when the audio is busy.
void playSound(const std::string& name, bool force = false);
/// The player's sound switch: stores it, and applies it to the music, the effects and the ads.
void setMuted(bool muted);
