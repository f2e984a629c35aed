/*
 * Joins the ads controller to the Java side of the platform. Calls go out through callAbout with a
 * unit's network and type, and answers come back through the callbacks registered in init. Loads
 * are reported by placementID, because units can share a placement, while closes and clicks carry
 * the unit key that showAds sent along. Shows, closes and clicks are moved to the main thread
 * before they reach the controller; ready and load error reports are passed on directly.
 */
#include "services/ads/AdsGroupPlatformTool.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/PlatformBridge.h"
#include "services/ads/AdsGroupController.h"

namespace {

constexpr JavaClass kJava(AdsGroupPlatformTool::kJavaClass);

constexpr const char* kBackgroundScene = "Background";
constexpr int kBackgroundPageActionTag = 56567111;
constexpr float kBackgroundPageDelay = 0.5f;

/// Every call about a unit begins with its network and its ad type.
template <class Result = void, class... Arguments>
Result callAbout(const AdsUnit* unit, const char* method, const Arguments&... arguments) {
    // The platform is stored in eight bits and widened here, so Java is called with two plain ints
    // ahead of the other arguments.
    return kJava.call<Result>(method, int{unit->platform}, static_cast<int>(unit->type), arguments...);
}

}  // namespace

void AdsGroupPlatformTool::init() {
    // The order matters: the callbacks stand before Java is asked to do anything with ads, the
    // tables are read before getInitUnits walks them, and the first loads start after the networks
    // have been initialized and told whether to be muted.
    _registerCallbacks();
    doPageMode(true);

    AdsGroupController* controller = AdsGroupController::getInstance();
    controller->reloadStaticInfos();
    // One unit for each platform and type, not every unit, so doAdsInit runs once for a pair.
    for (const AdsUnit* unit : controller->getInitUnits()) {
        _doAdsInit(unit);
    }
    controller->refreshAdsMutedToPlatform();
    controller->checkAllAdsQueueLoadOnInit();
}

// Java passes one int and one text, and a callback ignores the one it has no use for. Several of
// them capture this, so the tool must live as long as they stay registered.
void AdsGroupPlatformTool::_registerCallbacks() {
    using Text = const std::string&;
    PlatformBridge::regPlatformGetStringCallback("getAdsSettingExtraArgs", [](int, Text key) {
        return AdsGroupController::getInstance()->getAdsSettingExtraArgs(key);
    });
    PlatformBridge::regPlatformGetBoolCallback("isPageMode", [this](int, Text) { return isPageMode(); });
    PlatformBridge::regPlatformGetBoolCallback("isNoPageAds", [this](int, Text) { return isNoPageAds(); });
    PlatformBridge::regPlatformVoidCallback("onAdsReady", [this](int, Text placementID) { onAdsReady(placementID); });
    PlatformBridge::regPlatformVoidCallback(
        "onAdsLoadError", [this](int noFill, Text placementID) { onAdsLoadError(placementID, noFill != 0); });
    // Just the text "1" counts as completed; with another text the close is reported without a
    // reward.
    PlatformBridge::regPlatformVoidCallback("onAdsClosed",
                                            [this](int key, Text completed) { onAdsClosed(key, completed == "1"); });
    PlatformBridge::regPlatformVoidCallback("onAdsClicked", [this](int key, Text) { onAdsClicked(key); });
    PlatformBridge::regPlatformVoidCallback("showBackgroundAdsScene", [this](int, Text) { showBackgroundAdsScene(); });
}

bool AdsGroupPlatformTool::isNoPageAds() const {
    return AdsGroupController::getInstance()->isNoPageAds();
}

void AdsGroupPlatformTool::checkToShowBackgroundPage() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Checked now and not again after the delay. Page mode must be on, and pages must not be
    // switched off for the player.
    if (!scene || !isPageMode() || isNoPageAds()) {
        return;
    }
    Action* show = Sequence::create(DelayTime::create(kBackgroundPageDelay),
                                    CallFunc::create([this] { showBackgroundAdsScene(); }));
    // A pending show is stopped first, so two calls within half a second lead to one show, half a
    // second after the second. The tag must not be used for another action on the scene, which
    // would be stopped as well.
    scene->stopActionByTag(kBackgroundPageActionTag);
    scene->runAction(show, kBackgroundPageActionTag);
}

void AdsGroupPlatformTool::showBackgroundAdsScene() {
    // A show reaches the tracker and the key store, which belong to the main thread.
    GameUtils::getInstance()->runOnMainThread([] {
        AdsGroupController* controller = AdsGroupController::getInstance();
        // The request is counted even when nothing is ready. In that case nothing is shown, and
        // this call does not wait for a load.
        controller->countAdsSceneRequire(kBackgroundScene);
        if (controller->refreshAdsSceneReadyStatusSmartly(kBackgroundScene, true)) {
            controller->showAdsScene(kBackgroundScene);
        }
    });
}

void AdsGroupPlatformTool::onAdsReady(const std::string& placementID) {
    // Not forced, so the report stops at the placement's first auto-load unit; the same holds for
    // load errors.
    AdsGroupController::getInstance()->_onPlacementReady(placementID, false);
}

void AdsGroupPlatformTool::onAdsLoadError(const std::string& placementID, bool noFill) {
    AdsGroupController::getInstance()->_onPlacementLoadError(placementID, noFill, false);
}

void AdsGroupPlatformTool::onAdsClosed(int key, bool rewarded) {
    // The key and the flag are captured by value, since the work may run after this call has
    // returned. The unit is looked up only then, on the main thread.
    GameUtils::getInstance()->runOnMainThread(
        [=] { AdsGroupController::getInstance()->_onUnitClosedEvent(key, rewarded); });
}

void AdsGroupPlatformTool::onAdsClicked(int key) {
    GameUtils::getInstance()->runOnMainThread([=] { AdsGroupController::getInstance()->_onUnitClickedEvent(key); });
}

void AdsGroupPlatformTool::_doAdsInit(const AdsUnit* unit) {
    callAbout(unit, "doAdsInit", unit->appID);
}

bool AdsGroupPlatformTool::isAdsReady(const AdsUnit* unit) {
    // Asks Java and returns its answer directly, whereas the result of loadAds comes later through
    // onAdsReady or onAdsLoadError.
    return callAbout<bool>(unit, "isAdsReady", unit->placementID);
}

void AdsGroupPlatformTool::loadAds(const AdsUnit* unit) {
    callAbout(unit, "loadAds", unit->placementID);
}

void AdsGroupPlatformTool::showAds(const AdsUnit* unit) {
    // The key goes along because the placement alone does not tell which unit, and so which queue,
    // is showing; onAdsClosed and onAdsClicked get it back.
    callAbout(unit, "showAds", unit->key, unit->placementID);
}

void AdsGroupPlatformTool::destroyAds(const AdsUnit* unit) {
    callAbout(unit, "destroyAds", unit->placementID);
}

void AdsGroupPlatformTool::doAdsClose(const AdsUnit* unit) {
    callAbout(unit, "doAdsClose", unit->placementID);
}

void AdsGroupPlatformTool::setAdsMuted(bool muted) {
    // Applies to no single unit, so the call carries neither network nor type.
    kJava.call("setAdsMuted", muted);
}
