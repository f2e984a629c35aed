/*
 * Runs each frame in a fixed order: posted functions, scheduler, scene switch, drawing, then the
 * autorelease pool. A scene change is only noted when asked for and takes place between the update
 * and the drawing, so no scene is swapped out in the middle of a tick. The notification and
 * overlay nodes are roots of their own, replaced at once and visited after the scene.
 */
#include "engine/scene/Director.h"

#include <climits>

#include "engine/actions/ActionManager.h"
#include "engine/base/FreePages.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

namespace {

constexpr uint64_t kFramesBetweenGivingPagesBack = 60;

void enter(Node* root) {
    // A scene that a transition brought in may be running already, and must not be entered twice.
    if (!root->isRunning()) root->onEnter();
    root->onEnterTransitionDidFinish();
}

void leave(Node* root) {
    if (!root) return;
    root->onExitTransitionDidStart();
    root->onExit();
    root->cleanup();
}

void replaceRoot(RefPtr<Node>& slot, Node* node) {
    if (slot == node) return;
    // The slot holds the new node before the old one's exit handlers run, and the exchanged
    // reference keeps the old one alive until they finish.
    leave(std::exchange(slot, node));
    if (node) enter(node);
}

}  // namespace

Director::Director()
    : renderer(std::make_unique<Renderer>()),
      scheduler(Scheduler::create()),
      actionManager(ActionManager::create()),
      eventDispatcher(makeRef<EventDispatcher>()) {
    // As the first step of the scheduler's tick, so that what an action schedules waits for the next frame.
    scheduler->scheduleUpdate([this](float dt) { actionManager->update(dt); }, actionManager.get(), INT_MIN, false);
}

Director::~Director() {
    releaseScenes();
}

void Director::setView(View* newView) {
    view = newView;
}

Size Director::getWinSize() const {
    return view ? view->getDesignResolutionSize() : Size();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // The last request before the switch wins, and asking for the running scene cancels a pending
    // one.
    nextScene = scene == runningScene ? nullptr : scene;
}

void Director::setNotificationNode(Node* node) {
    replaceRoot(notificationNode, node);
}

void Director::setOverlayNode(Node* node) {
    // The roots' own order decides whose listeners hear first.
    if (node) node->setLocalZOrder(INT_MAX);
    replaceRoot(overlayNode, node);
}

void Director::runOnMainThread(std::function<void()> function) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(function));
}

void Director::runFrame(float dt) {
    if (stopped) return;
    deltaTime = dt;
    _runPostedFunctions();
    // Pausing stops only the scheduler: posted functions, scene switches and drawing go on.
    if (!paused) scheduler->update(dt);
    if (nextScene) _switchScene();
    drawScene();
    ++totalFrames;
    Ref::drainAutoreleasePool();
    // Once a second: in a long volley the blocks that the driver takes for each frame, freed among the balls that are
    // made meanwhile and live on, would otherwise hold more memory with every second.
    if (totalFrames % kFramesBetweenGivingPagesBack == 0) giveFreePagesBack();
}

void Director::_runPostedFunctions() {
    std::unique_lock lock(postedMutex);
    // The functions run outside the lock, so they may post more, which wait for the next frame.
    const auto functions = std::exchange(posted, {});
    lock.unlock();
    for (const auto& function : functions) function();
}

void Director::_switchScene() {
    const RefPtr<Scene> next = std::move(nextScene);
    auto* ended = dynamic_cast<TransitionScene*>(runningScene.get());
    // When a transition is cut short by some other scene, its incoming scene has to be left as
    // well.
    if (ended && ended->getIncomingScene() != next) leave(ended->getIncomingScene());

    auto* starting = dynamic_cast<TransitionScene*>(next.get());
    if (starting && !ended) {
        // The outgoing scene is not left here but handed to the transition. When one transition
        // replaces another, the old one is left and the new one gets no outgoing scene.
        starting->setOutgoingScene(runningScene);
    } else {
        leave(runningScene);
    }
    runningScene = next;
    if (next) enter(next);
}

void Director::drawScene() {
    if (!view) return;
    renderer->beginFrame(*view);
    if (runningScene) runningScene->visit(*renderer, {});
    // The extra reference keeps the node alive should it be replaced during its own visit.
    if (const RefPtr<Node> node = notificationNode) node->visit(*renderer, {});
    if (overlayNode) overlayNode->visit(*renderer, {});
    renderer->endFrame();
}

void Director::releaseScenes() {
    nextScene = nullptr;
    // With no next scene this only leaves the running one, along with the incoming scene of a
    // transition.
    _switchScene();
    setNotificationNode(nullptr);
    setOverlayNode(nullptr);
    Ref::drainAutoreleasePool();
}
