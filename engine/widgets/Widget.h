#pragma once

#include <functional>

#include "engine/scene/Node.h"

class Touch;
class TouchListener;

/// A node, anchored at its middle, that can take touches on its box. Unlike a bare touch listener it takes none while
/// it is disabled or hidden, or where a `Layout` above it clips it away.
class Widget : public Node {
public:
    /// A touch that is lifted outside the box is cancelled.
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;

    /// Where across a vertical `Layout` the widget stands.
    enum class Gravity { Left, CenterHorizontal, Right };

    static Widget* create();

    Widget();
    ~Widget() override;

    virtual void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    /// Off at first.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchListener.get() != nullptr; }
    /// On at first.
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallowTouches; }
    /// Replaces the earlier callback.
    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }

    /// Whether a touch at this world point would be the widget's.
    bool hitTest(Vec2 worldPoint) const;

    void setLayoutGravity(Gravity value) { gravity = value; }
    Gravity getLayoutGravity() const { return gravity; }

protected:
    /// True claims the touch.
    virtual bool onTouchBegan(Touch* touch);
    /// Tells the touch callback.
    virtual void onTouchEvent(TouchEventType type);

private:
    RefPtr<TouchListener> touchListener;
    TouchCallback touchCallback;
    Gravity gravity = Gravity::Left;
    bool enabled = true;
    bool swallowTouches = true;
};
