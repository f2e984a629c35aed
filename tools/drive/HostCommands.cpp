// Scripting the desktop host, and opening its cards.
#include "GameSteps.h"
#include "Script.h"
#include "State.h"
#include "WindowCatalog.h"
#include "host/DesktopHost.h"
#include "services/GameService.h"
#include "services/PurchaseManager.h"
#include "services/SDKManager.h"
#include "services/ads/AdsGroupController.h"

namespace {

void scriptHost(Driver& driver, const Arguments& args) {
    if (!driver.getHost().getScript().set(args.text(0), args.text(1))) throw ScriptError("the host has no such answer");
}

std::string topCard() {
    const std::string name = DesktopHost::getTopCardName();
    return name.empty() ? "none" : name;
}

/// Has the game ask the host for something that it answers with a card.
void openCard(Driver& driver, const std::string& name, void (*ask)()) {
    // Not sooner: the start-up reloads the products, which no payment may be waiting on.
    enterHome(driver);
    ask();
    if (!driver.runUntil([&] { return topCard() == name; }, 1)) throw ScriptError("the host showed no " + name);
}

const Command host("host video|page|pay|network ANSWER", scriptHost);
const StateKey card("card", [] { return Value(topCard()); });

const WindowEntry cards[] = {
    {"VideoCard",
     [](Driver& driver) {
         openCard(driver, "VideoCard", [] { AdsGroupController::getInstance()->showAdsScene("Free Gold"); });
     }},
    {"MessageCard",
     [](Driver& driver) { openCard(driver, "MessageCard", [] { SDKManager::getInstance()->goAppRating(); }); }},
    {"StoreSheet",
     [](Driver& driver) { openCard(driver, "StoreSheet", [] { PurchaseManager::getInstance()->pay("No Ads", {}); }); }},
    {"LeaderboardCard",
     [](Driver& driver) {
         openCard(driver, "LeaderboardCard", [] { GameService::getInstance()->showLeaderboard("Layers"); });
     }},
    {"AchievementsCard",
     [](Driver& driver) {
         openCard(driver, "AchievementsCard", [] { GameService::getInstance()->showAchievements(); });
     }},
};

}  // namespace
