#pragma once

#include <string>

#include "engine/base/Geometry.h"

class Node;
class Sprite;

/// A drift in two legs: it fades in as the first begins, and out over the second.
struct Drift {
    float rise = 20;  // in each leg
    float fadeIn = 0.4f;
    float firstLeg = 0.4f;
    float secondLeg = 0.6f;
};

/// A picture that fades in, drifts upwards, fades out and goes.
Sprite* floatUp(Node* parent, const std::string& frame, Vec2 position, int z, const Drift& drift = {});
/// The same with a coin and the amount that was gained.
void floatUpGold(Node* parent, int gold, Vec2 position, int z, const Drift& drift = {});
