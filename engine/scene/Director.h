#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class View;

/// Runs the frames and holds the running scene, the view, and the scheduler, action manager and event dispatcher
/// that nodes use by default.
class Director : public Singleton<Director> {
public:
    void setView(View* view);
    View* getView() const { return view; }
    /// The design size; all of it is visible under every policy.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    Scheduler* getScheduler() const { return scheduler; }
    ActionManager* getActionManager() const { return actionManager; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher; }
    Renderer& getRenderer() const { return *renderer; }

    /// Both take effect in the next frame, before it is drawn.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene; }
    /// A node outside the scenes that is entered at once and visited after the scene in every frame.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode; }
    /// A node drawn over everything else, for what the platform itself shows. It is entered like the notification node.
    void setOverlayNode(Node* node);
    Node* getOverlayNode() const { return overlayNode; }

    /// Any thread. The function runs at the start of a later frame, first in, first out.
    void runOnMainThread(std::function<void()> function);

    /// One frame of `dt` seconds, after its input. Does nothing while the loop is stopped.
    void runFrame(float dt);
    /// Draws the present state once more, with no time passing.
    void drawScene();
    uint64_t getTotalFrames() const { return totalFrames; }
    float getDeltaTime() const { return deltaTime; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }
    float getAnimationInterval() const { return animationInterval; }

    /// A paused director draws, but no action or schedule runs.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// A stopped loop does nothing at all.
    void stopAnimation() { stopped = true; }
    void startAnimation() { stopped = false; }
    bool isAnimationStopped() const { return stopped; }
    /// Asks the application to quit after this frame.
    void end() { ending = true; }
    bool isEnding() const { return ending; }

    /// Exits and releases the scenes and the nodes outside them, while the other singletons still stand.
    void releaseScenes();

private:
    friend Singleton;
    Director();
    ~Director();

    void _runPostedFunctions();
    void _switchScene();

    RefPtr<View> view;
    std::unique_ptr<Renderer> renderer;
    RefPtr<Scheduler> scheduler;
    RefPtr<ActionManager> actionManager;
    RefPtr<EventDispatcher> eventDispatcher;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    RefPtr<Node> notificationNode;
    RefPtr<Node> overlayNode;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    uint64_t totalFrames = 0;
    float deltaTime = 0;
    float animationInterval = 1.f / 60;
    bool paused = false;
    bool stopped = false;
    bool ending = false;
};
