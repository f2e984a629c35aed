#pragma once

#include <string>

#include "engine/base/Geometry.h"

class Node;
class Sprite;

/// A picture that fades in, drifts upwards, fades out and goes.
Sprite* floatUp(Node* parent, const std::string& frame, Vec2 position, int z);
/// The same with a coin and the amount that was gained.
void floatUpGold(Node* parent, int gold, Vec2 position, int z);
