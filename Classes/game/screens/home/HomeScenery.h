#pragma once

#include "engine/base/Geometry.h"

class Node;

// What moves by itself in the home picture.

/// Puts a node at a random height between `low` and `high`, and moves it from one to the other at `speed`.
void bobForever(Node* node, float x, float low, float high, float speed);
/// A layer of the picture's size, across which clouds keep drifting.
Node* createCloudLayer(Size size);
/// A layer of bricks that float round the title.
Node* createBrickLayer(Size size);
