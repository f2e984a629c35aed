#pragma once

#include "engine/scene/Node.h"

/// A screen-sized node that is placed by its lower left corner and scales about its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};
