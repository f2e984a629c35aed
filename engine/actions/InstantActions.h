#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Calls a function, with or without the node that runs the action.
class CallFunc : public Cloneable<CallFunc, ActionInstant> {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* createWithTarget(std::function<void(Node*)> function);
    explicit CallFunc(std::function<void(Node*)> function) : function(std::move(function)) {}

    void update(float) override;

private:
    std::function<void(Node*)> function;
};

// The other instant actions are calls of one function of the node.

struct RemoveSelf {
    static ActionInstant* create(bool cleanup = true);
};
struct Place {
    static ActionInstant* create(Vec2 position);
};
struct Show {
    static ActionInstant* create();
};
struct Hide {
    static ActionInstant* create();
};
struct ToggleVisibility {
    static ActionInstant* create();
};
/// The flips act on sprites only.
struct FlipX {
    static ActionInstant* create(bool flipped);
};
struct FlipY {
    static ActionInstant* create(bool flipped);
};
