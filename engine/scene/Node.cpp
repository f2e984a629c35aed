/*
 * Keeps the tree of nodes, their order and their life cycle, and passes actions, schedules and the
 * pausing of listeners to the managers each node holds. A parent owns its children through counted
 * pointers, while a child's pointer to its parent is plain. attachChild and removeChild tie the
 * tree to the life cycle: entering sets the running flag and resumes the node's work, and exiting
 * pauses it. Life cycle calls can run overrides that change the tree, so the walks go over copies
 * of the list and check each child's parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace {

int liveNodes = 0;
// One counter serves all nodes, so a later stamp is greater than every earlier one and settles
// ties in z.
uint64_t arrivals = 0;

}  // namespace

Node* Node::create() {
    return createRef<Node>();
}

Node::Node()
    : _scheduler(Director::getInstance()->getScheduler()),
      _actionManager(Director::getInstance()->getActionManager()),
      _eventDispatcher(Director::getInstance()->getEventDispatcher()) {
    ++liveNodes;
}

Node::~Node() {
    _actionManager->removeAllActionsFromTarget(this);
    // The update callback captures this node as a plain pointer, so the schedules must go before
    // the node does.
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeListenersForNode(this);
    // Children that someone else still retains outlive this node and must not keep a pointer to
    // it.
    for (Node* child : _children) child->_parent = nullptr;
    --liveNodes;
}

bool Node::init() {
    return true;
}

int Node::getLiveCount() {
    return liveNodes;
}

// Tree

void Node::addChild(Node* child) {
    if (!child || child->_parent) {
        Log::error("Node: cannot add {} to \"{}\"", child ? "a child that has a parent" : "a null child", _name);
        return;
    }
    attachChild(child);
}

void Node::addChild(Node* child, int z) {
    if (child) child->_localZ = z;
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->_tag = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->_name = std::move(name);
    addChild(child, z);
}

void Node::attachChild(Node* child) {
    // Compared before the child joins the list. With a last child at z 5, a new one at z 3 calls
    // for a sort, while another at z 5 does not.
    _childrenUnsorted |= !_children.empty() && child->_localZ < _children.back()->_localZ;
    _children.emplace_back(child);
    child->_parent = this;
    child->_arrival = ++arrivals;
    child->_refreshDisplayedColor();
    if (!_running) return;
    child->onEnter();
    // The child's onEnter may have removed it again. If this node's own transition is still
    // pending, the child hears of its end later, with the others.
    if (_transitionFinished && child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // Nodes often remove themselves from inside their own methods, which then carry on.
    child->retain();
    child->autorelease();
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // An exit or cleanup override may already have removed the child; erasing it again would hand
    // end() to erase.
    if (child->_parent != this) return;
    // Takes a normalised position from the parent's size one last time, while the parent is still
    // known.
    child->_followParentSize();
    child->_parent = nullptr;
    _children.erase(std::ranges::find(_children, child, &RefPtr<Node>::get));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The copy keeps the walk valid while removeChild erases from the list. The qualified call
    // skips overrides of removeChild.
    for (Node* child : Children(_children)) Node::removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Scene* Node::getScene() {
    Node* root = this;
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Scene*>(root);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(_children, [tag](const Node* child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

// Order

void Node::setLocalZOrder(int z) {
    if (z == _localZ) return;
    _localZ = z;
    // A new stamp puts the node after siblings that already have this z, as if it had just been
    // added.
    _arrival = ++arrivals;
    if (_parent) _parent->_childrenUnsorted = true;
}

void Node::setGlobalZOrder(float z) {
    _globalZ = z;
}

void Node::sortAllChildren() {
    if (!std::exchange(_childrenUnsorted, false)) return;
    // Attached siblings have different stamps, so no two keys are equal and the sort need not be
    // stable.
    std::ranges::sort(_children, {}, [](const Node* child) { return std::pair(child->_localZ, child->_arrival); });
}

bool Node::isInFrontOf(const Node& other) const {
    if (_globalZ != other._globalZ) return _globalZ > other._globalZ;
    // A node is drawn at z 0 among its children, before any that arrived there.
    const auto placeInTree = [](const Node* node) {
        std::vector<std::pair<int, uint64_t>> path{{0, 0}};
        for (; node; node = node->_parent) path.emplace_back(node->_localZ, node->_arrival);
        std::ranges::reverse(path);
        return path;
    };
    // Compared entry by entry from the root down. For a child at z -1 with stamp 5, its (-1, 5)
    // meets the parent's closing (0, 0) and the child is behind; at z 0, (0, 5) is in front.
    return placeInTree(this) > placeInTree(&other);
}

// Life cycle

void Node::_forEachChild(void (Node::*step)()) {
    for (Node* child : Children(_children)) {
        if (child->_parent == this) (child->*step)();
    }
}

void Node::onEnter() {
    // Running comes first, so that a child which a sibling adds meanwhile enters too, and only once.
    _running = true;
    _transitionFinished = false;
    for (Node* child : Children(_children)) {
        // Stops entering children once one of them has made this node exit.
        if (_running && child->_parent == this && !child->_running) child->onEnter();
    }
    if (_running) resume();
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    _forEachChild(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    _forEachChild(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    pause();
    _running = false;
    for (Node* child : Children(_children)) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    _forEachChild(&Node::cleanup);
}

void Node::pause() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseListenersForNode(this);
}

void Node::resume() {
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeListenersForNode(this);
}

// Actions

Action* Node::runAction(Action* action) {
    // Outside the running scene the action is added paused, and resume in onEnter starts it.
    if (action) _actionManager->addAction(action, this, !_running);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    _actionManager->removeAction(action, this);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    _actionManager->removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() {
    _actionManager->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return _actionManager->getActionByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
    return _actionManager->getNumberOfRunningActions(this);
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == _actionManager) return;
    // Done while the old manager, which holds these actions, is still the one being asked.
    stopAllActions();
    _actionManager = manager;
}

// Schedules

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    _scheduler->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& name) {
    schedule(std::move(callback), 0, name);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& name) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, name);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& name) {
    // The paused flag counts only for the node's first schedule; later ones take the state of
    // those it already has.
    _scheduler->schedule(std::move(callback), this, interval, repeat, delay, !_running, name);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& name) {
    // No repeats after the first call makes one call in all, after which the scheduler drops the
    // name.
    schedule(std::move(callback), 0, 0, delay, name);
}

bool Node::isScheduled(std::string_view name) const {
    return _scheduler->isScheduled(name, this);
}

void Node::unschedule(std::string_view name) {
    _scheduler->unschedule(name, this);
}

void Node::unscheduleAllCallbacks() {
    _scheduler->unscheduleAllForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == _scheduler) return;
    unscheduleAllCallbacks();
    _scheduler = scheduler;
}
