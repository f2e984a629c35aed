#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

struct NoviceGuideInfo;

/// The tutorial's standard pointers: a bobbing arrow beside a button, and a tapping hand on an area. Dialogs and wrong
/// input get empty nodes. Destroying it takes its callbacks off the guide again.
class NoviceGuideTipsTypes : public Singleton<NoviceGuideTipsTypes> {
public:
    ~NoviceGuideTipsTypes();

    void bindAllCallbacks();

private:
    Node* _arrowFor(const NoviceGuideInfo& step);
    Node* _handFor(const NoviceGuideInfo& step);

    RefPtr<Node> hand;
    RefPtr<Node> arrow;
    RefPtr<Node> dialogNode;
    RefPtr<Node> wrongTouchNode;
    RefPtr<Node> wrongKeyNode;
};
