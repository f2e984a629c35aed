#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/guide/NoviceGuideInfo.h"

class EventListener;
class Layout;
class NoviceGuideDelegate;

/// The overlay that walks the player through a tutorial's steps. It darkens the screen except for a hole, lets only
/// the wanted touches and keys through, and shows a pointer.
///
/// While the guide is open and no step shows, all input is off; `closeGuide` gives it back.
class NoviceGuide : public Node {
public:
    using TipsCallback = std::function<Node*(const NoviceGuideInfo&)>;
    using StepCallback = std::function<void(const NoviceGuideInfo&)>;

    static NoviceGuide* getInstance();
    /// The guide when it exists, without making it.
    static NoviceGuide* peekInstance();
    /// Closes the guide first.
    static void destroyInstance();
    /// Sends "NextGuide". With a null delegate any step moves on.
    static void dispatchNextStepRequest(NoviceGuideDelegate* delegate);

    bool init() override;
    /// Only finishes the step: the guide outlives its scene, and really leaves in `doExit`.
    void onExit() override;
    virtual void showUp();
    virtual void hideDown();
    virtual void doExit();
    virtual void openGuide();
    virtual void closeGuide();
    bool isOpen() const { return open; }
    /// Whether a step is under way. This hides the node's own `isRunning`.
    bool isRunning() const { return stepRunning; }

    // Steps.

    /// Replaces a step of the same id.
    void insertStep(const NoviceGuideInfo& info) { steps[info.id] = info; }
    std::map<int, NoviceGuideInfo>& getGuideInfos() { return steps; }
    NoviceGuideInfo* getGuideInfoByID(int id);
    NoviceGuideInfo* getGuideInfoByTargetName(const std::string& name);
    NoviceGuideInfo* getLastGuideInfo() const { return currentStep; }
    Node* getLastTarget() const { return lastTarget; }

    void runStepFromHead();
    /// `delayed` says that the start delay has passed. False when there is no such step, it needs an open guide, or
    /// its target is missing. In the last case input stays off: close the guide or run another step.
    bool runStepByID(int id, bool delayed = false);
    /// Moves on to the next step. Here, as after a delay, a missing target closes the guide.
    void runStepContinuity();
    void finishStep();
    void runNowStepDelay(float seconds);
    void stopRunNowStepDelay();
    void runStepContinuityDelay(float seconds);
    void stopRunStepContinuityDelay();
    void setNowFinishStepMode(NoviceGuideInfo::FinishMode mode) { finishMode = mode; }

    // Input and areas.

    /// The overlay's own listeners.
    void setEnabled(bool enabled);
    /// All input of the game.
    void enableControl();
    void disableControl();
    void enableArea(const Rect& touchArea, const Rect& hole);
    /// The node becomes the shape of a hole.
    void enableArea(const Rect& touchArea, Node* hole);
    /// Lifts the node above the overlay, for drawing and for touch.
    void enableAreaWithChangeGlobalZOrder(Node* node);
    void disableAllArea();
    void setLayoutOpacity(uint8_t opacity);

    // Tips. An empty callback switches its kind off.

    void setDialogNodeCallback(TipsCallback callback) { dialogTips = std::move(callback); }
    void setTipsForButtonCallback(TipsCallback callback) { buttonTips = std::move(callback); }
    void setTipsForAreaCallback(TipsCallback callback) { areaTips = std::move(callback); }
    void setTouchWrongNodeCallback(std::function<Node*(Vec2 location)> callback) {
        wrongTouchTips = std::move(callback);
    }
    void setKeyWrongNodeCallback(std::function<Node*(KeyCode)> callback) { wrongKeyTips = std::move(callback); }
    /// These run after each step's own start and finish callback.
    void setOnPublicTriggerCallback(StepCallback callback) { onAnyStepShown = std::move(callback); }
    void setOnPublicFinishStepCallback(StepCallback callback) { onAnyStepFinished = std::move(callback); }
    Node* getTipsNode() const { return tipsNode; }
    Node* getWrongTipsNode() const { return wrongTipsNode; }
    void setHideShowNode(bool hide);
    void removeWrongTipsNode() { _replaceTips(wrongTipsNode, nullptr); }

protected:
    virtual void _onGetNextStepRequest(EventCustom* event);

private:
    void _addDarkness();
    void _addListeners();
    void _runOrClose(int id, bool delayed);
    bool _pickTarget(const NoviceGuideInfo& step);
    void _setAreas(const NoviceGuideInfo& step);
    Rect _fromTargetSpace(const Rect& rect) const;
    void _showTips(const NoviceGuideInfo& step);
    void _replaceTips(RefPtr<Node>& slot, Node* node);
    void _runLater(const char* name, float seconds, std::function<void()> job);
    bool _blockWrongTouch(Vec2 location);
    bool _watchTouch(Vec2 location);
    void _filterKey(KeyCode key, Event* event);

    std::map<int, NoviceGuideInfo> steps;
    NoviceGuideInfo* currentStep = nullptr;
    NoviceGuideInfo::FinishMode finishMode = NoviceGuideInfo::FinishMode::Never;
    RefPtr<Node> lastTarget;
    NoviceGuideDelegate* targetDelegate = nullptr;  // the same node, when it is a button
    bool stepRunning = false;
    bool shown = false;
    bool open = false;

    Rect touchRect;
    Rect holeRect;
    Node* holes = nullptr;  // the stencil
    Layout* darkness = nullptr;
    RefPtr<Node> tipsNode;
    RefPtr<Node> wrongTipsNode;
    std::vector<RefPtr<EventListener>> listeners;

    TipsCallback dialogTips;
    TipsCallback buttonTips;
    TipsCallback areaTips;
    std::function<Node*(Vec2)> wrongTouchTips;
    std::function<Node*(KeyCode)> wrongKeyTips;
    StepCallback onAnyStepShown;
    StepCallback onAnyStepFinished;
};
