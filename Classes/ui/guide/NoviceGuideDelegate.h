#pragma once

class Node;

/// A button's part in a tutorial: once a step has picked it as its target, using it sends "NextGuide".
class NoviceGuideDelegate {
public:
    /// The custom event. Its user data is the delegate that sent it, or null when other tutorial code did.
    static constexpr const char* kNextStepEvent = "NextGuide";

    /// Whether the running step waits for this button; receivers ignore its event otherwise.
    void setTriggerNextGuideStep(bool trigger) { triggersNextGuideStep = trigger; }
    bool isTriggerNextGuideStep() const { return triggersNextGuideStep; }
    void markAsGuideTarget() { guideTarget = true; }
    void setGuideOwner(Node* owner) { guideOwner = owner; }
    Node* getGuideOwner() const { return guideOwner; }

    void goNextGuideStep();

private:
    bool triggersNextGuideStep = false;
    bool guideTarget = false;
    Node* guideOwner = nullptr;
};
