#pragma once

#include "engine/scene/Scene.h"

/// Stands in for the running scene while the next one slides in over it from the right. No input is taken meanwhile.
/// The incoming scene gets `onEnter` at the start and `onEnterTransitionDidFinish` at the end.
class TransitionMoveInRight : public Scene {
public:
    static TransitionMoveInRight* create(float duration, Scene* incoming);
    TransitionMoveInRight(float duration, Scene* incoming);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    Scene* getIncomingScene() const { return incoming; }
    /// The director hands over the scene that is leaving, still running; it exits with the transition.
    void setOutgoingScene(Scene* scene) { outgoing = scene; }

private:
    float duration;
    RefPtr<Scene> incoming;
    RefPtr<Scene> outgoing;
};
