/*
 * Steps the actions of every node once per update and does the bookkeeping for adding, removing
 * and pausing them. The actor list gives the order and the map finds a node's actor. Removal only
 * empties a slot or an actor; the next update sweeps them out, so callbacks can add and remove
 * while the loops are under way.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

ActionManager* ActionManager::create() {
    return makeRef<ActionManager>();
}

void ActionManager::update(float dt) {
    // A callback may drop the last outside reference to the manager.
    const RefPtr<ActionManager> keepAlive(this);
    ++tick;
    std::erase_if(actors, [](const auto& actor) { return !actor->node; });
    // By index: callbacks add actors and actions.
    for (size_t i = 0, count = actors.size(); i < count; ++i) _step(*actors[i], dt);
}

// The indexes must hold still during the loop, so empty slots are erased before it. The node is
// held because an action may remove it.
void ActionManager::_step(Actor& actor, float dt) {
    if (!actor.node || actor.paused) return;
    const RefPtr<Node> node(actor.node);
    std::erase_if(actor.runs, [](const Run& run) { return !run.action; });
    for (size_t i = 0; i < actor.runs.size() && !actor.paused; ++i) {
        const RefPtr<Action> action = actor.runs[i].action;
        if (!action || actor.runs[i].addedInTick == tick) continue;
        action->step(dt);
        // The slot is read again after the step. If a callback removed the action or added it
        // anew, this slot is empty and the new run is left alone.
        if (actor.runs[i].action && action->isDone()) removeAction(action, node);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    const RefPtr<Action> held(action);
    const Actor* before = _find(target);
    // Looked up before the removal below, which can drop the actor. Adding a paused node's only
    // action again therefore leaves it paused, whatever the argument says.
    if (before) paused = before->paused;
    // Running an action that is under way starts it over.
    removeAction(action, action->getTarget());

    Actor*& actor = byNode[target];
    // Actors live behind pointers, so the map and a running _step keep valid addresses when the
    // list grows.
    if (!actor) actor = actors.emplace_back(std::make_shared<Actor>(Actor{target, {}, paused})).get();
    actor->runs.push_back({held, tick});
    // Started last, so a callback in the start already finds the run listed.
    action->start(target);
}

ActionManager::Actor* ActionManager::_find(const Node* target) const {
    const auto found = byNode.find(target);
    return found == byNode.end() ? nullptr : found->second;
}

template <typename Predicate>
void ActionManager::_removeIf(const Node* target, Predicate matches) {
    Actor* actor = _find(target);
    if (!actor) return;
    // Released only when the books are straight, as an action may hold the last reference to a node.
    std::vector<RefPtr<Action>> removed;
    for (Run& run : actor->runs) {
        if (run.action && matches(*run.action)) removed.push_back(std::move(run.action));
    }
    // With no live run left the actor is cut off from its node. Adding to that node later makes a
    // new actor at the end of the order.
    if (getNumberOfRunningActions(target) == 0) {
        actor->node = nullptr;
        byNode.erase(target);
    }
    for (Action* action : removed) action->stop();
}

void ActionManager::removeAction(Action* action, const Node* target) {
    _removeIf(target, [action](const Action& running) { return &running == action; });
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    _removeIf(target, [tag](const Action& running) { return running.getTag() == tag; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    _removeIf(target, [](const Action&) { return true; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Actor* actor = _find(target);
    if (!actor) return nullptr;
    for (const Run& run : actor->runs) {
        if (run.action && run.action->getTag() == tag) return run.action;
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActions(const Node* target) const {
    const Actor* actor = _find(target);
    if (!actor) return 0;
    return static_cast<int>(std::ranges::count_if(actor->runs, [](const Run& run) { return run.action != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Actor* actor = _find(target)) actor->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Actor* actor = _find(target)) actor->paused = false;
}
