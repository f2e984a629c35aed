#pragma once

#include <string>

#include "engine/base/Geometry.h"

class Action;
class Animation;
class Node;
class Sprite;

/// Never null: a missing frame is logged, and gives a sprite that draws nothing. So does "", silently.
Sprite* createSprite(const std::string& frame);
Sprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int z = 0);
/// At a fraction of the parent's size.
Sprite* addSpriteAtFraction(Node* parent, const std::string& frame, Vec2 fraction = Anchor::kCentre, int z = 0);

/// The shared animation of this name, which is made on first use from the frames that `format` names.
/// With `restore` a sprite goes back to its own frame at the end.
Animation* publicAnimation(const std::string& name, const std::string& format, int from, int to, float interval = 0.05f,
                           bool restore = false);
/// The same, from a list of frames.
Animation* publicAnimation(const std::string& name, std::initializer_list<std::string> frames, float interval);
/// Rocks a node from side to side for ever, to invite a tap.
Action* wobble();
/// A sprite that plays the animation once and removes itself.
Sprite* playOnce(Node* parent, Animation* animation, Vec2 position, int z = 0);
/// A sprite that plays it over and over.
Sprite* playForever(Node* parent, Animation* animation, Vec2 position, int z = 0);
