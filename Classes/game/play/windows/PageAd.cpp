/*
 * Counts a request for a page ad before testing whether one is ready, so requests that show
 * nothing count too.
 */
#include "game/play/windows/PageAd.h"

#include "game/model/UserInfo.h"
#include "services/ads/AdsGroupController.h"

void showPageAdIfReady(const std::string& adScene) {
    if (UserInfo::getInstance()->isMixedNoAds()) return;
    AdsGroupController* ads = AdsGroupController::getInstance();
    ads->countAdsSceneRequire(adScene, "");
    if (ads->refreshAdsSceneReadyStatusSmartly(adScene, true)) ads->showAdsScene(adScene);
}
