#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

class Action;
class Node;

/// Steps the running actions: node by node in the order of their first action, and a node's in the order added.
/// An action added during a tick is first stepped in the next.
class ActionManager : public Ref {
public:
    static ActionManager* create();

    void update(float dt);

    /// `paused` is the node's state when it has no action yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActions(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

private:
    struct Run {
        RefPtr<Action> action;  // null once removed
        uint64_t addedInTick;
    };
    struct Actor {
        Node* node = nullptr;  // null once it has no action left
        std::vector<Run> runs;
        bool paused = false;
    };

    Actor* _find(const Node* target) const;
    template <typename Predicate>
    void _removeIf(const Node* target, Predicate matches);
    void _step(Actor& actor, float dt);

    std::vector<std::shared_ptr<Actor>> actors;
    std::unordered_map<const Node*, Actor*> byNode;
    uint64_t tick = 0;
};
