#pragma once

#include "engine/scene/Scene.h"

class LayerColor;

/// Stands in for the running scene while it gives way to the next. No input is taken meanwhile.
/// The incoming scene gets `onEnter` at the start and `onEnterTransitionDidFinish` at the end.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* incoming);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    Scene* getIncomingScene() const { return incoming; }
    /// The director hands over the scene that is leaving, still running; it exits with the transition.
    void setOutgoingScene(Scene* scene) { outgoing = scene; }

protected:
    /// Arranges the scenes for a moment from 0 to 1.
    virtual void show(float progress) = 0;

    RefPtr<Scene> incoming;
    RefPtr<Scene> outgoing;  // null when no scene was running

private:
    float duration;
};

/// The next scene slides in from the right, over the old one.
class TransitionMoveInRight : public TransitionScene {
public:
    static TransitionMoveInRight* create(float duration, Scene* incoming);
    using TransitionScene::TransitionScene;

private:
    void show(float progress) override;
};

/// The old scene fades to black, and the next one out of it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming);
    TransitionFade(float duration, Scene* incoming);

private:
    void show(float progress) override;

    LayerColor* curtain;
};
