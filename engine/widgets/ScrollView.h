#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// A clipped window, of its own content size, onto a larger container that the finger drags and flings.
/// Content goes into `getContainer()`. The content offset is the container's position: (0, 0) shows its bottom left.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// How dragging and coasting feel.
    struct Tuning {
        float edgeResistance = 0.35f;      // the share of a drag that is followed beyond the scroll limits
        float moveThreshold = 7.0f / 160;  // inches that a finger goes before it drags
        float inertiaRate = 0.95f;         // the share of the scroll distance that is left after each frame
        float stopDistance = 1;            // coasting ends at this scroll distance
    };

    static ScrollView* create(Size viewSize);

    ScrollView();
    ~ScrollView() override;
    bool initWithViewSize(Size viewSize);

    Node* getContainer() const { return container.get(); }
    Size getViewSize() const { return getContentSize(); }
    /// Not retained.
    void setDelegate(ScrollViewDelegate* value) { delegate = value; }
    void setTuning(const Tuning& value) { tuning = value; }
    const Tuning& getTuning() const { return tuning; }
    virtual void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }
    /// Whether the content may pass the scroll limits and spring back. On at first.
    void setBounceable(bool on) { bounceable = on; }
    bool isBounceable() const { return bounceable; }
    /// Switching it off lets go of any touch.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }

    /// At once, ending any glide. Without bounce the offset is kept within the scroll limits.
    void setContentOffset(Vec2 offset);
    /// Glides there, unless a touch interrupts.
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    /// The scroll limits. Content smaller than the view rests at its top left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    /// Both are 1 at first, so that two fingers change nothing.
    void setZoomLimits(float min, float max);
    void setZoomScale(float scale);
    float getZoomScale() const;

    /// One finger is down, moving or not.
    bool isDragging() const { return dragging; }
    /// That finger has gone far enough to scroll.
    bool isTouchMoved() const { return touchMoved; }

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    /// Starts coasting when the last finger had moved.
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void pause() override;

protected:
    /// One frame of coasting. It runs every frame from `startCoasting` to `stopCoasting`.
    virtual void deaccelerateScrolling(float dt);
    void startCoasting();
    void stopCoasting();
    /// Brings the content back within the scroll limits.
    void relocateContainer(bool animated);
    /// The offset has changed. Tells the delegate.
    virtual void didScroll();

    /// The scroll limits widened by how far a fling may overshoot.
    Vec2 minBounceOffset() const;
    Vec2 maxBounceOffset() const;
    /// Whether an offset reaches or passes a limit along an axis that scrolls.
    bool reachesLimit(Vec2 offset, Vec2 min, Vec2 max) const;
    bool containsTouch(const Touch* touch) const;

    /// The last move of the finger, and then of each frame of coasting.
    Vec2 scrollDistance;

private:
    struct Finger {
        int id;
        Vec2 point;  // in the view's space
    };

    void _drag(Finger& finger, Vec2 point);
    void _moveContainer(Vec2 offset);
    void _release(const Touch* touch);
    void _letGo();
    float _fingerSpread() const;
    Vec2 _alongDirection(Vec2 move) const;
    Vec2 _withinLimits(Vec2 offset) const;

    RefPtr<Node> container;
    ScrollViewDelegate* delegate = nullptr;
    Tuning tuning;
    Direction direction = Direction::Both;
    std::vector<Finger> fingers;
    float glideTime = 0;
    float spreadAtZoomOne = 0;
    float minZoom = 1;
    float maxZoom = 1;
    bool bounceable = true;
    bool touchEnabled = true;
    bool dragging = false;
    bool touchMoved = false;
    bool caughtInMotion = false;  // the finger stopped a glide or a coast, maybe beyond the limits
};
