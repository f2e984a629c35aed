#pragma once

#include "engine/scene/Node.h"

/// The root of what is on screen. It has the size of the screen, and its position places its lower left corner.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};
