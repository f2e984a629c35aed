#include <algorithm>
#include <utility>

#include "core/GameUtils.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "ui/guide/NoviceGuide.h"
#include "ui/guide/NoviceGuideDelegate.h"

namespace {

constexpr const char* kStartDelay = "DelayStart";
constexpr const char* kContinueDelay = "DelayContinue";

Node* findByName(Node* node, const std::string& name) {
    if (!node || node->getName() == name) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

NoviceGuideInfo* NoviceGuide::getGuideInfoByID(int id) {
    const auto found = steps.find(id);
    return found == steps.end() ? nullptr : &found->second;
}

NoviceGuideInfo* NoviceGuide::getGuideInfoByTargetName(const std::string& name) {
    const auto found = std::ranges::find_if(steps, [&](const auto& entry) { return entry.second.targetName == name; });
    return found == steps.end() ? nullptr : &found->second;
}

// Starting a step

void NoviceGuide::runStepFromHead() {
    if (!steps.empty()) runStepByID(steps.begin()->first);
}

bool NoviceGuide::runStepByID(int id, bool delayed) {
    if (!delayed) finishStep();
    NoviceGuideInfo* step = getGuideInfoByID(id);
    if (!step || !(open || step->runWhenClosed)) return false;

    openGuide();
    stepRunning = true;
    currentStep = step;
    finishMode = step->finishMode;
    if (!delayed && step->startDelay > 0) {
        runNowStepDelay(step->startDelay);
        return true;
    }
    if (!_pickTarget(*step)) return false;

    enableControl();
    if (step->continuityDelay > 0) runStepContinuityDelay(step->continuityDelay);
    _setAreas(*step);
    showUp();
    _showTips(*step);
    if (const auto callback = step->startCallback) callback();
    if (const StepCallback callback = onAnyStepShown) callback(*step);
    return true;
}

// For steps whose failure no caller would see, and which would leave all input off.
void NoviceGuide::_runOrClose(int id, bool delayed) {
    if (!runStepByID(id, delayed)) closeGuide();
}

bool NoviceGuide::_pickTarget(const NoviceGuideInfo& step) {
    using enum NoviceGuideInfo::TargetMode;
    const bool wanted = step.targetMode == Raise || step.targetMode == Find;
    lastTarget = wanted ? findByName(Director::getInstance()->getRunningScene(), step.targetName) : nullptr;
    targetDelegate = dynamic_cast<NoviceGuideDelegate*>(lastTarget.get());
    if (!lastTarget) return !wanted;

    if (step.targetMode == Raise) enableAreaWithChangeGlobalZOrder(lastTarget);
    if (targetDelegate) {
        targetDelegate->markAsGuideTarget();
        targetDelegate->setGuideOwner(lastTarget);
        if (step.targetMode == Raise) targetDelegate->setTriggerNextGuideStep(true);
    }
    return true;
}

void NoviceGuide::_setAreas(const NoviceGuideInfo& step) {
    switch (step.areaMode) {
        case NoviceGuideInfo::AreaMode::WholeScreen:
            touchRect = holeRect = Rect(Vec2(), getContentSize());
            break;
        case NoviceGuideInfo::AreaMode::TargetBox:
            if (!lastTarget) break;
            touchRect = _fromTargetSpace(
                {lastTarget->getPosition() - lastTarget->getAnchorPointInPoints(), lastTarget->getContentSize()});
            holeRect = Rect();
            break;
        case NoviceGuideInfo::AreaMode::Rects:
            touchRect = _fromTargetSpace(step.touchRect);
            holeRect = _fromTargetSpace(step.holeRect);
            break;
        case NoviceGuideInfo::AreaMode::None:
            break;
    }
    if (holeRect.size.width != 0) enableArea(touchRect, holeRect);
}

// The overlay lies on the world's origin, so world space is its space.
Rect NoviceGuide::_fromTargetSpace(const Rect& rect) const {
    Node* space = lastTarget ? lastTarget->getParent() : nullptr;
    return space ? GameUtils::convertToWorldBoundingBox(space, rect, false) : rect;
}

void NoviceGuide::_showTips(const NoviceGuideInfo& step) {
    TipsCallback makeTips;
    if (step.type == NoviceGuideInfo::Type::Button) makeTips = buttonTips;
    if (step.type == NoviceGuideInfo::Type::Area) makeTips = areaTips;
    if (step.type == NoviceGuideInfo::Type::Dialog) makeTips = dialogTips;
    if (makeTips) _replaceTips(tipsNode, makeTips(step));
}

// Ending a step

void NoviceGuide::runStepContinuity() {
    if (!currentStep) return;
    const int nextID = currentStep->nextID;
    const auto next = nextID < 0 ? steps.upper_bound(currentStep->id) : steps.find(nextID);
    if (nextID == NoviceGuideInfo::kNoNextStep || next == steps.end()) return finishStep();
    _runOrClose(next->first, false);
}

void NoviceGuide::finishStep() {
    if (!std::exchange(stepRunning, false)) return;
    stopRunNowStepDelay();
    stopRunStepContinuityDelay();
    disableAllArea();
    if (!currentStep) return;

    // A copy, because the callbacks may replace the step or start another.
    const NoviceGuideInfo step = *currentStep;
    disableControl();
    if (step.hideAfterFinish) hideDown();
    if (step.finishCallback) step.finishCallback();
    if (const StepCallback callback = onAnyStepFinished) callback(step);
    if (step.closeAfterFinish) getActionManager()->addAction(CallFunc::create([this] { closeGuide(); }), this, false);
}

// Delays

void NoviceGuide::runNowStepDelay(float seconds) {
    if (!currentStep) return;
    disableControl();
    _runLater(kStartDelay, seconds, [this] { _runOrClose(currentStep->id, true); });
}

void NoviceGuide::runStepContinuityDelay(float seconds) {
    _runLater(kContinueDelay, seconds, [this] { runStepContinuity(); });
}

void NoviceGuide::stopRunNowStepDelay() {
    unschedule(kStartDelay);
}
void NoviceGuide::stopRunStepContinuityDelay() {
    unschedule(kContinueDelay);
}

// Never paused: the first step's delay runs before the overlay has been put into any scene.
void NoviceGuide::_runLater(const char* name, float seconds, std::function<void()> job) {
    getScheduler()->schedule([job = std::move(job)](float) { job(); }, this, 0, 0, seconds, false, name);
}
