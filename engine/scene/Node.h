#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

/// An element of the scene graph: a place, a size and a colour, with children, actions, schedules and listeners.
/// Those three run only while the node is in the running scene, and die with it.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    Node(const Node&) = delete;
    ~Node() override;
    virtual bool init();

    /// How many nodes exist, for finding leaks.
    static int getLiveCount();

    // Place and size

    /// Every form of `setPosition` goes through the virtual one, and leaves the normalised mode.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, getPositionY())); }
    void setPositionY(float y) { setPosition(Vec2(getPositionX(), y)); }
    Vec2 getPosition() const;
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    /// A position in fractions of the parent's size, which follows that size.
    void setNormalizedPosition(Vec2 fraction);
    Vec2 getNormalizedPosition() const { return _normalizedPosition; }

    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const { return getContentSize().at(_anchorPoint); }
    /// The position then places the lower left corner; scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return _contentSize; }
    /// The upright box around the node, in its parent's space.
    virtual Rect getBoundingBox() const;

    /// `setScale` does not go through `setScaleX` and `setScaleY`; scale actions do.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual float getScale() const { return _scale.x; }
    virtual float getScaleX() const { return _scale.x; }
    virtual float getScaleY() const { return _scale.y; }

    /// Clockwise degrees, never normalised.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation.z; }
    /// Degrees about x, y and z, seen without perspective: (0, 180, 0) mirrors the node and its children.
    void setRotation3D(Vec3 degrees);
    Vec3 getRotation3D() const { return _rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return _skew.x; }
    float getSkewY() const { return _skew.y; }

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Whether a point of the screen lies on the node's content rectangle.
    bool containsWorldPoint(Vec2 world) const;

    // Look

    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _ownColor.a; }
    uint8_t getDisplayedOpacity() const { return _displayedColor.a; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return _ownColor.rgb(); }
    Color3B getDisplayedColor() const { return _displayedColor.rgb(); }
    /// Whether the children's opacity, or colour, is multiplied by this node's. Both are off by default.
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    /// The order among siblings; below 0 is behind the parent, and equals keep their order of arrival.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZ; }
    /// The order on the whole screen, which beats the tree's, for drawing and for touch. Children do not inherit it.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZ; }
    /// Whether this node is drawn over `other`.
    bool isInFrontOf(const Node& other) const;

    // Identity

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* object) { _userObject = object; }
    Ref* getUserObject() const { return _userObject; }

    // Tree

    /// A null child, or one that has a parent, is logged as an error and left out.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    /// A removed node lives at least to the end of the frame. Without `cleanup` it keeps its actions and schedules.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return _parent; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene();
    /// In drawing order after a visit or `sortAllChildren`. Copy the list to add or remove while walking it.
    const Children& getChildren() const { return _children; }
    int getChildrenCount() const { return static_cast<int>(_children.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <typename T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    void sortAllChildren();

    // Life cycle

    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and schedules of the node and its descendants. Listeners stay.
    virtual void cleanup();
    /// These act on this node's actions, schedules and listeners, never on its children's.
    virtual void pause();
    virtual void resume();

    // Actions

    /// Nothing is applied before the next tick. A null action is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops the first action with this tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;
    /// Changing the manager stops the node's actions.
    void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return _actionManager; }

    // Schedules

    virtual void update(float dt);
    /// Calls `update` every frame; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Every frame, or every `interval` seconds. Scheduling a name again replaces its function and interval.
    void schedule(std::function<void(float)> callback, const std::string& name);
    void schedule(std::function<void(float)> callback, float interval, const std::string& name);
    /// First after `delay` (after `interval` when that is 0), then `repeat` more times.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& name);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& name);
    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);
    /// The named functions and `update`.
    void unscheduleAllCallbacks();
    /// Changing the scheduler drops the node's schedules.
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return _scheduler; }

    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // Drawing

    /// Draws a visible node between its children behind and in front.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& renderer, const Affine& toWorld);

protected:
    /// Every `addChild` ends here, with the child's z, tag and name already set.
    virtual void attachChild(Node* child);
    /// Called when the displayed colour or opacity has changed.
    virtual void updateColor();
    /// This node's transform to the world under `parentToWorld`, recomputed only when either has changed.
    const Affine& updateWorldTransform(const Affine& parentToWorld);

private:
    void _followParentSize() const;
    void _refreshDisplayedColor();
    void _refreshChildrenColor();
    void _forEachChild(void (Node::*step)());

    mutable Vec2 _position;
    Vec2 _normalizedPosition;
    Vec2 _anchorPoint;
    Size _contentSize;
    Vec2 _scale{1, 1};
    Vec3 _rotation;
    Vec2 _skew;
    mutable Affine _toParent;
    Affine _parentToWorld;
    Affine _toWorld;

    Color4B _ownColor{Colors::kWhite};
    Color4B _displayedColor{Colors::kWhite};
    int _localZ = 0;
    float _globalZ = 0;
    uint64_t _arrival = 0;

    int _tag = kNoTag;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;

    Node* _parent = nullptr;
    Children _children;
    RefPtr<Scheduler> _scheduler;
    RefPtr<ActionManager> _actionManager;
    RefPtr<EventDispatcher> _eventDispatcher;

    mutable bool _toParentDirty = true;
    mutable bool _toWorldDirty = true;
    bool _usesNormalizedPosition = false;
    bool _ignoreAnchorForPosition = false;
    bool _visible = true;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    bool _childrenUnsorted = false;
    bool _running = false;
    bool _transitionFinished = false;
};
