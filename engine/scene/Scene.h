#pragma once

#include "engine/scene/Layer.h"

/// The root of what is on screen.
class Scene : public Layer {
public:
    static Scene* create() { return createRef<Scene>(); }
};
