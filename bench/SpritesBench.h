#pragma once

#include "SpriteLoad.h"

/// Draws the load in a window with no frame cap, by turns through the engine and through a bare GL loop, and prints
/// how they compare. The last line is the engine's median frame time in milliseconds. Returns the exit code.
int runSpritesBench(const SpriteLoad& load);
