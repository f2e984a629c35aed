#pragma once

#include "engine/scene/Node.h"

/// A loss of count, whose upper and lower halves slide together before it fades and goes.
class CritText : public Node {
public:
    static CritText* create(int number) { return createRef<CritText>(number); }
    /// The number with a minus sign before it.
    static Node* createNum(int number);
    using Node::init;
    bool init(int number);

private:
    void _addHalf(int number, Vec2 anchor, Vec2 from, Vec2 to, float numberY);
};
