#pragma once

#include "engine/scene/Node.h"

/// Stars that twinkle here and there in an area.
class TinyStars : public Node {
public:
    static TinyStars* create(int count, Size area, const std::string& frame) {
        return createRef<TinyStars>(count, area, frame);
    }
    using Node::init;
    bool init(int count, Size area, const std::string& frame);
};
