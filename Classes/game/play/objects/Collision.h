#pragma once

#include <cstdint>

/// The collision filters. Balls bounce off walls and number blocks and pass through pickups; nothing else collides.
/// The game tells the floor by its category, and number blocks from pickups by their masks.
namespace Collision {

inline constexpr uint16_t kWall = 0x08, kBottomWall = 0x10, kBlock = 0x20, kBall = 0x40;
inline constexpr uint16_t kWallMask = 0xFFFD, kBallMask = 0xFFFD, kItemMask = 0xFFFE, kNumberBlockMask = 0xFFFF;
inline constexpr int16_t kFieldGroup = -1, kBallGroup = -2;

}  // namespace Collision
