#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/scroll/ScrollContainerConfig.h"
#include "ui/scroll/ScrollInnerContainer.h"

class ClippingRectangleNode;
class Event;
class Touch;
class TouchListener;
class WheelListener;

/// The scroll view of shops and lists: a clipped window (the view) onto a larger node (the inner container), which it
/// moves by drag, inertia, bounce or script, and can zoom by pinch or wheel.
///
/// "Inner" points are in the inner container's coordinates, "view" points in the clipping node's; "Nor" marks a point
/// given as a share of the size. A duration of 0 acts at once.
class ScrollContainer : public Node {
public:
    /// The axes that follow a finger.
    enum class Direction : std::int8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    /// A null `inner` makes a ScrollInnerContainerNormal.
    static ScrollContainer* create(Size viewSize, Size innerSize, ScrollInnerContainer* inner = nullptr);

    ~ScrollContainer() override;

    using Node::init;
    virtual bool init(Size viewSize, Size innerSize, ScrollInnerContainer* inner);

    /// Resizes the view. The position limits follow at the next change of the inner size or scale.
    void setContentSize(Size size) override;
    /// Leaving the scene disables the container; an owner that brings it back enables it again.
    void onExit() override;

    // Switches

    /// Disabling lets go of the fingers as if they had been lifted.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }
    void setMoveInertiaEnable(bool on) { inertiaEnabled = on; }
    void setTouchMoveEnable(bool on) { touchMoveEnabled = on; }
    bool isMoveEnable() const { return touchMoveEnabled; }
    void setTouchScaleEnabled(bool on) { touchScaleEnabled = on; }
    bool isTouchScaleEnabled() const { return touchScaleEnabled; }
    void setMouseWheelScaleEnabled(bool on);
    bool isMouseWheelScaleEnabled() const { return wheelListener != nullptr; }
    void setSwallowTouches(bool swallow);
    void setClippingEnabled(bool on);

    /// Takes touches in `area` (the container's own space) in place of the whole view.
    void setManualTouchArea(bool on, const Rect& area);
    void getTouchArea(Rect& out) const;

    void setInnerContainerMoveConfig(const ScrollContainerMoveConfig& config) { moveConfig = config; }
    ScrollContainerMoveConfig& getInnerContainerMoveConfig() { return moveConfig; }
    void setInnerContainerScaleConfig(const ScrollContainerScaleConfig& config) { scaleConfig = config; }
    ScrollContainerScaleConfig& getInnerContainerScaleConfig() { return scaleConfig; }

    // Content

    ScrollInnerContainer* getInnerContainer() const { return inner; }
    ClippingRectangleNode* getClippingNode() const { return clippingNode; }
    ScrollInnerContainer::Type getInnerContainerType() const { return inner->getInnerContainerType(); }
    Size getInnerContainerSize() const { return inner->getContentSize(); }
    float getInnerContainerScale() const { return inner->getScaleX(); }
    /// Resizes the content and moves it inside its new limits.
    void setInnerContainerSize(Size size);
    void addChildToInnerContainer(Node* node) { inner->addChild(node); }
    void addChildToInnerContainer(Node* node, int zOrder) { inner->addChild(node, zOrder); }
    void setInnerContainerOnChangeCallback(std::function<void()> callback);

    // Scrolling

    /// True during a drag, inertia, a bounce or a scripted scroll.
    bool isInMoved() const { return dragging || inInertia || inBounce || inScriptedScroll; }
    Vec2 getNowInnerContainerSpeed() const { return speed; }

    void scrollByDifferPos(Vec2 offset, float duration, bool ignoreLimits = false);
    /// These four scroll until an inner point lies on a view point.
    void scrollPosToPos(Vec2 innerPos, Vec2 viewPos, float duration, bool ignoreLimits = false);
    void scrollPosToNorPos(Vec2 innerPos, Vec2 viewNorPos, float duration, bool ignoreLimits = false);
    void scrollNorPosToPos(Vec2 innerNorPos, Vec2 viewPos, float duration, bool ignoreLimits = false);
    void scrollNorPosToNorPos(Vec2 innerNorPos, Vec2 viewNorPos, float duration, bool ignoreLimits = false);
    void scrollToShowLeftSide(float duration);
    void scrollToShowRightSide(float duration);
    void scrollToShowTopSide(float duration);
    void scrollToShowBottomSide(float duration);
    /// Scrolls the shortest way that shows the whole rectangle; false when it was in view already.
    bool moveInnerRectToView(const Rect& innerRect, float duration);

    /// Ends inertia, a scripted scroll and a bounce, wherever the content is.
    void stopAllMove();
    void stopScrollMove();
    /// Ends inertia and bounces back if the content is out of place.
    void stopInertiaMove();

    // Geometry. A margin widens the view on every side.

    Rect getViewRectInInnerContainer(Vec2 margin = {}) const;
    bool isPointInClippingView(Vec2 innerPoint, Vec2 margin = {}) const;
    bool isRectInClippingView(const Rect& innerRect, Vec2 margin = {}) const;
    bool isRectIntersectClippingView(const Rect& innerRect, Vec2 margin = {}) const;
    Vec2 getPositionInClippingView(Vec2 innerPoint) const;
    Rect getRectInClippingView(const Rect& innerRect) const;
    /// The overlap of the two rectangles, as a share of the inner one or of the view one.
    float getAreaValueWithInnerRectAndViewRectByInner(const Rect& innerRect, const Rect& viewRect) const;
    float getAreaValueWithInnerRectAndViewRectByView(const Rect& innerRect, const Rect& viewRect) const;

    // Zooming. The given point keeps its place on screen, as far as the limits allow.

    void setInnerContainerScaleWithInnerPos(float scale, Vec2 innerPivot);
    void setInnerContainerScaleWithInnerNorPos(float scale, Vec2 innerNorPos);
    void setInnerContainerScaleWithClippingNodePos(float scale, Vec2 viewPoint);
    void setInnerContainerScaleWithClippingNodeNorPos(float scale, Vec2 viewNorPos);
    void startInnerContainerScaleWithInnerPos(float scale, Vec2 innerPivot, float duration);
    void startInnerContainerScaleWithInnerNorPos(float scale, Vec2 innerNorPos, float duration);
    void startInnerContainerScaleWithClippingNodePos(float scale, Vec2 viewPoint, float duration);
    void startInnerContainerScaleWithClippingNodeNorPos(float scale, Vec2 viewNorPos, float duration);
    /// Ends an animated zoom and bounces back if the scale is outside its resting limits.
    void stopInnerContainerScale();
    /// Ends an animated zoom or a scale bounce, whatever the scale.
    void stopAllScale();

protected:
    virtual void _checkTouchMoveSpeed(float dt);
    virtual void _inertiaMove(float dt);
    virtual bool _onTouchBegan(Touch* touch, Event* event);
    virtual void _onTouchMoved(Touch* touch, Event* event);
    virtual void _onTouchEnded(Touch* touch, Event* event);
    virtual void _onTouchCancelled(Touch* touch, Event* event);

    void _removeTouchListener();
    /// Brings the scale inside its resting limits at once.
    void _refreshInnerContainerScale();

private:
    struct Finger {
        int id;
        Vec2 location;
    };

    /// A change of scale over time: asked for by the owner, or the bounce back inside the resting limits.
    struct Zoom {
        float from = 1;
        float to = 1;
        Vec2 pivot;
        float duration = 0;
        float elapsed = 0;
        bool isBounce = false;
    };

    void _setTouchListenerEnabled(bool on);
    void _forgetFinger(int id);
    void _startDrag();
    void _endDrag();
    void _dragBy(Vec2 delta);
    void _releaseContent();
    void _startInertiaMove();
    void _endInertia();

    void _startPinch();
    void _pinch();
    void _endPinch();
    float _fingerDistance() const;
    void _onMouseWheel(float amount);
    void _startZoom(float scale, Vec2 pivot, float duration, bool isBounce);
    void _innerContainerScaleStep(float dt);
    void _startInnerContainerScaleBounce();

    void _moveInnerTo(Vec2 position);
    void _finishScriptedScroll();
    void _refreshInnerContainerPosLimit();
    void _refreshInnerContainerPos();
    void _refreshInnerContainerPosWithBounce();
    bool _inPlaceRules(Vec2 position, Vec2* clamped = nullptr) const;

    Vec2 _innerPoint(Vec2 innerNorPos) const;
    Vec2 _viewPoint(Vec2 viewNorPos) const;
    Vec2 _viewToInner(Vec2 viewPoint) const;

    ClippingRectangleNode* clippingNode = nullptr;
    ScrollInnerContainer* inner = nullptr;
    RefPtr<TouchListener> touchListener;
    RefPtr<WheelListener> wheelListener;

    ScrollContainerMoveConfig moveConfig;
    ScrollContainerScaleConfig scaleConfig;
    Direction direction = Direction::Both;
    std::optional<Rect> manualTouchArea;
    bool enabled = true;
    bool inertiaEnabled = true;
    bool touchMoveEnabled = true;
    bool touchScaleEnabled = false;

    std::vector<Finger> fingers;  // those now down, oldest first
    bool dragging = false;
    bool pinching = false;
    bool inInertia = false;
    bool inScriptedScroll = false;
    bool inBounce = false;

    Vec2 minPosition;  // where the inner container's origin may rest
    Vec2 maxPosition;
    Vec2 speed;
    Vec2 lastInnerPosition;

    std::optional<Zoom> zoom;
    Vec2 pinchPivot;
    Vec2 lastScalePivot;
    float lastPinchDistance = 100;
};
