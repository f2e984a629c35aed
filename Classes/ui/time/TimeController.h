#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class ActionManager;
class Scheduler;

/// Gives a group of nodes a time of their own, which can be scaled and paused. When the owner schedules the
/// controller's update, it also calls each node's `update` and keeps a timestamp.
class TimeController : public Node {
public:
    using TimestampCallback = std::function<void(double timestamp)>;

    static TimeController* create();
    ~TimeController() override;

    bool init() override;
    void update(float dt) override;

    /// Holds the node. Push it before giving it schedules or actions: changing their manager drops them.
    void pushBackNode(Node* node);
    const std::vector<RefPtr<Node>>& getNodes() const { return nodes; }
    /// Lets go of nodes that have lost their parent, on the next update.
    void setAutoRemoveNoParentNodeEnable(bool enable) { autoRemove = enable; }
    bool isAutoRemoveNoParentNode() const { return autoRemove; }

    /// On (the default), the nodes' schedules or actions run at the time scale; off, on the director's time.
    /// Pausing reaches them either way.
    void setTimeManageEnabled(bool enabled);
    void setActionManageEnabled(bool enabled);
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale; }

    void pauseTimeOrAction(bool time, bool actions) { _setPaused(time, actions, true); }
    void resumeTimeOrAction(bool time, bool actions) { _setPaused(time, actions, false); }
    bool isTimePaused() const { return timePaused; }
    bool isActionPaused() const { return actionsPaused; }

    /// Scaled seconds that `update` has seen while not paused.
    double getTimestamp() const { return timestamp; }
    void setTimestamp(double seconds) { timestamp = seconds; }
    void setTimestampCallback(TimestampCallback callback) { timestampCallback = std::move(callback); }

private:
    void _setPaused(bool time, bool actions, bool paused);
    void _updateNodes(float dt);

    std::vector<RefPtr<Node>> nodes;
    RefPtr<Scheduler> directorScheduler;
    RefPtr<ActionManager> directorActionManager;
    RefPtr<Scheduler> ownScheduler;
    RefPtr<ActionManager> ownActionManager;
    bool managesActions = true;
    bool managesTime = true;
    bool timePaused = false;
    bool actionsPaused = false;
    double timestamp = 0;
    float timeScale = 1;
    bool autoRemove = false;
    TimestampCallback timestampCallback;
};
