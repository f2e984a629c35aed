/*
 * Puts a private scheduler and action manager between the director and a group of nodes. The
 * director's scheduler ticks `ownScheduler`, which in turn ticks `ownActionManager`, so one time
 * scale on `ownScheduler` governs both schedules and actions. This chain runs from `init` on.
 * Separately, `update` scales its own delta for the timestamp and for direct calls to the nodes.
 */
#include "ui/time/TimeController.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

// The scheduler and the action manager use the same two method names, so one template serves both.
template <class Manager>
void setTargetPaused(Manager* manager, Node* node, bool paused) {
    if (paused) {
        manager->pauseTarget(node);
    } else {
        manager->resumeTarget(node);
    }
}

}  // namespace

TimeController* TimeController::create() {
    return createRef<TimeController>();
}

TimeController::~TimeController() {
    // Nodes can outlive the controller, so they go back to the director's managers first.
    setTimeManageEnabled(false);
    setActionManageEnabled(false);
    // The scheduled function holds a raw pointer to `ownScheduler` and must go before that is
    // released. The pointer is null if `init` stopped early.
    if (directorScheduler) directorScheduler->unscheduleAllForTarget(ownScheduler.get());
}

bool TimeController::init() {
    if (!Node::init()) return false;
    directorScheduler = Director::getInstance()->getScheduler();
    directorActionManager = Director::getInstance()->getActionManager();
    ownScheduler = Scheduler::create();
    ownActionManager = ActionManager::create();
    directorScheduler->scheduleUpdate([own = ownScheduler.get()](float dt) { own->update(dt); }, ownScheduler.get(), 0,
                                      false);
    // Scheduled on `ownScheduler`, not the director's, so that actions receive scaled time.
    ownScheduler->scheduleUpdate([own = ownActionManager.get()](float dt) { own->update(dt); }, ownActionManager.get(),
                                 0, false);
    return true;
}

void TimeController::pushBackNode(Node* node) {
    if (managesTime) node->setScheduler(ownScheduler);
    if (managesActions) node->setActionManager(ownActionManager);
    nodes.emplace_back(node);
}

void TimeController::setTimeManageEnabled(bool enabled) {
    if (enabled == managesTime) return;
    managesTime = enabled;
    for (const auto& node : nodes) node->setScheduler(enabled ? ownScheduler : directorScheduler);
}

void TimeController::setActionManageEnabled(bool enabled) {
    if (enabled == managesActions) return;
    managesActions = enabled;
    for (const auto& node : nodes) node->setActionManager(enabled ? ownActionManager : directorActionManager);
}

void TimeController::setTimeScale(float scale) {
    timeScale = scale;
    ownScheduler->setTimeScale(scale);
}

void TimeController::_setPaused(bool time, bool actions, bool paused) {
    if (time) timePaused = paused;
    if (actions) actionsPaused = paused;
    for (const auto& node : nodes) {
        // Asks the node for its manager, since that may be the controller's or the director's.
        if (time) setTargetPaused(node->getScheduler(), node, paused);
        if (actions) setTargetPaused(node->getActionManager(), node, paused);
    }
}

void TimeController::update(float dt) {
    const float scaled = dt * timeScale;
    if (!timePaused) timestamp += scaled;
    if (autoRemove || !timePaused) _updateNodes(scaled);
    if (const TimestampCallback callback = timestampCallback; callback && !timePaused) callback(timestamp);
}

void TimeController::_updateNodes(float dt) {
    if (autoRemove) std::erase_if(nodes, [](const auto& node) { return !node->getParent(); });
    // By index, because an update may push further nodes.
    for (size_t i = 0; i < nodes.size(); ++i) {
        // An earlier update in this loop may have taken the node off its parent. It is skipped now
        // and dropped by the next call.
        if (!autoRemove || nodes[i]->getParent()) nodes[i]->update(dt);
    }
}
