/*
 * Carries one rewarded video request from the readiness check to the ad and back to the caller.
 * checkVideoToShowUp fills the request and branches: a ready video plays at once, an unready one
 * loads behind a bar first, and a failure shows a tip or leaves directly. These paths end in
 * _leave, unless the node has already left the scene. Keys and page mode are restored in onExit,
 * so they also come back when the parent takes the node away.
 */
#include "game/play/windows/WaitingNode.h"

#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"
#include "game/play/windows/WaitingWindows.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"

using LoadResult = TypicalRewardedVideoLoadResult;

void WaitingNode::playVideo(Node* parent, const std::string& adScene, std::function<void()> onWatched,
                            const std::string& place) {
    auto* node = createRef<WaitingNode>();
    // The finished callback also reports videos that were closed early, so this wrapper filters
    // those out.
    node->setVideoPlayFinishedCallback([onWatched = std::move(onWatched)](bool watched) {
        if (watched) onWatched();
    });
    // The parent comes before the check, because the NoQueue result runs _leave inside that call
    // and there must be something to remove the node from.
    parent->addChild(node, kZOrder);
    node->checkVideoToShowUp(adScene, place, true);
}

bool WaitingNode::init() {
    if (!Node::init()) return false;
    AdsGroupPlatformTool::getInstance()->doPageMode(false);
    holder = Node::create();
    addChild(holder);

    TouchListener* blocker = TouchListener::create();
    blocker->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from the listeners below.
    blocker->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addListener(blocker, this);
    return true;
}

void WaitingNode::onExit() {
    Node::onExit();
    GameUtils::getInstance()->setGlobalKeyboardEnabled(true);
    AdsGroupPlatformTool::getInstance()->doPageMode(true);
}

void WaitingNode::checkVideoToShowUp(const std::string& adScene, const std::string& place, bool readyFlag) {
    GameUtils::getInstance()->setGlobalKeyboardEnabled(false);
    AdsGroupController* ads = AdsGroupController::getInstance();
    request = {.sceneName = adScene, .by = place, .windowed = readyFlag, .scene = ads->getAdsScene(adScene)};
    // A queueID of 0 means that the scene has no queue, and request.queue keeps its default.
    if (request.scene && request.scene->queueID != 0) request.queue = ads->getQueue(request.scene->queueID);

    switch (ads->trackAndPreloadTypicalRewardedVideo(request)) {
        case LoadResult::Ready:
            return _CheckVideoIDFinish();
        case LoadResult::NotReady:
            return _loadVideo();
        case LoadResult::NoNetwork:
            return _showError(true);
        case LoadResult::NoQueue:
            return _leave();
    }
}

void WaitingNode::_loadVideo() {
    loadingWindow = createRef<WaitingBarUI>();
    loadingWindow->setRemoveWhenHideDownEnabeld(true);
    holder->addChild(loadingWindow);
    loadingWindow->showUp(false);
    AdsGroupController::getInstance()->startLoadTypicalRewardedVideo(request, loadingWindow->getVeltoLoadingBar(),
                                                                     [this](LoadResult result) {
                                                                         // On success the bar stays up during the video and
                                                                         // _onVideoClosed hides it. Any other result hides it
                                                                         // now and blames the video, not the connection.
                                                                         if (result == LoadResult::Ready)
                                                                             return _CheckVideoIDFinish();
                                                                         loadingWindow->hideDown();
                                                                         _showError(false);
                                                                     });
}

void WaitingNode::_CheckVideoIDFinish() {
    // The RefPtr keeps the node alive until the ad reports back, so isRunning can still be asked
    // after a removal.
    AdsGroupController::getInstance()->showAdsScene(request.sceneName, request.by,
                                                    [self = RefPtr(this)](AdsUnit*, bool watched) {
                                                        // The window that asked may have gone while the video played.
                                                        if (self->isRunning()) self->_onVideoClosed(watched);
                                                    });
}

void WaitingNode::_onVideoClosed(bool watched) {
    if (watched) AdsGroupController::getInstance()->trackTypicalCompleteRewardedVideo();
    if (onFinished) onFinished(watched);
    // Without a loading window the video was ready from the start, so there is no hiding to wait
    // for.
    if (!loadingWindow) return _leave();
    loadingWindow->setOnHideDownCallback([this] { _leave(); });
    loadingWindow->hideDown();
}

void WaitingNode::_showError(bool noNetwork) {
    WatingTipWindow* tip = WatingTipWindow::create();
    tip->setOnHideDownCallback([this] { _leave(); });
    holder->addChild(tip);
    tip->showUp();
    tip->refreshTipInfo(noNetwork);
}

void WaitingNode::_leave() {
    removeFromParent();
    if (const auto callback = std::exchange(onGone, nullptr)) callback();
}
