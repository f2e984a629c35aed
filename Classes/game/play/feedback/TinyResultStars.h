#pragma once

#include "engine/scene/Node.h"

/// Six stars that twinkle round the top of a result panel.
class TinyResultStars : public Node {
public:
    static TinyResultStars* create();
    bool init() override;
};
