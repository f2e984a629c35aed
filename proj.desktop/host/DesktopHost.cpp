/*
 * Stands in for Java on the desktop by filling one method table and making it the current backend.
 * The services share that table, a worker thread, the card stack and the script, through one
 * context. Java calls from the game land in the table, and answers go back mostly as jobs on the
 * thread.
 */
#include "host/DesktopHost.h"

#include "host/HostAccount.h"
#include "host/HostAds.h"
#include "host/HostAnalytics.h"
#include "host/HostDevice.h"
#include "host/HostGameService.h"
#include "host/HostStore.h"
#include "host/HostTrackPlayer.h"
#include "services/PlatformBridge.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"

namespace {

void waitForAdLoaders() {
    const AdsGroupController* ads = AdsGroupController::peekInstance();
    while (ads && !ads->areLoadersAtRest()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace

DesktopHost::DesktopHost(const Options& options) : thread(options.stepped) {
    const HostContext context{java, thread, cards, script};
    services.push_back(std::make_unique<HostDevice>(context, options.version, options.language));
    services.push_back(std::make_unique<HostTrackPlayer>(context));
    services.push_back(std::make_unique<HostAnalytics>(context));
    services.push_back(std::make_unique<HostAds>(context));
    services.push_back(std::make_unique<HostStore>(context));
    services.push_back(std::make_unique<HostGameService>(context));
    services.push_back(std::make_unique<HostAccount>(context));
    JavaBackend::setCurrent(&java);
}

DesktopHost::~DesktopHost() {
    if (AdsGroupController* ads = AdsGroupController::peekInstance()) {
        // Loading is cancelled while the backend still answers. The thread stops before the
        // members are destroyed, because its jobs hold pointers to the services.
        ads->cancelAllLoading();
    }
    JavaBackend::setCurrent(nullptr);
    thread.stop();
}

void DesktopHost::start() {
    AdsGroupPlatformTool::getInstance()->init();
}

void DesktopHost::onEnterForeground() {
    // A card already on screen, such as a video, keeps the background ad away.
    if (HostCards::getTopCard()) {
        return;
    }
    thread.post([] {
        if (PlatformBridge::getNativeBool("isPageMode", 0, "") &&
            !PlatformBridge::getNativeBool("isNoPageAds", 0, "")) {
            PlatformBridge::callNativeVoid("showBackgroundAdsScene", 0, "");
        }
    });
}

void DesktopHost::settle() {
    // The loaders come first: what they ask for becomes jobs on the thread, which the drain then
    // finishes.
    waitForAdLoaders();
    thread.drain();
}

std::string DesktopHost::getTopCardName() {
    const Card* card = HostCards::getTopCard();
    return card ? card->getName() : "";
}
