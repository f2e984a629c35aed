// The shops, and what scripts can ask about their goods.
#include "game/screens/shops/ShopWindows.h"

#include "Driver.h"
#include "GameSteps.h"
#include "State.h"
#include "WindowCatalog.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/shops/RescueShops.h"
#include "game/screens/shops/TryPlayWindowUI.h"

namespace {

// The child order of the shop windows, over a game and over the home alike.
constexpr int kOverEverything = 50;

UserInfo* user() {
    return UserInfo::getInstance();
}

// Adds the window without showing it, so that the caller can choose how: most entries use showUp,
// while TryPlayWindowUI needs showUpForBuy with its arguments.
template <typename Window>
Window* addTo(Node* screen) {
    auto* window = createRef<Window>();
    screen->addChild(window, kOverEverything);
    return window;
}

// First gets to a game that waits for an aim, so the shop opens over a game at rest.
template <typename Window>
void openInGame(Driver& driver) {
    addTo<Window>(enterGame(driver))->showUp();
}

// The same for shops that belong over the home screen, which enterHome leaves with no window open.
template <typename Window>
void openAtHome(Driver& driver) {
    addTo<Window>(enterHome(driver))->showUp();
}

const WindowEntry windows[] = {
    {"GoldShopWindow", openInGame<GoldShopWindow>},
    {"NoAdsShopWindow", openInGame<NoAdsShopWindow>},
    {"ThunderBallShopWindow", openInGame<ThunderBallShopWindow>},
    {"ForeverLineWindow", openInGame<ForeverLineWindow>},
    {"HelmetShopWindow", openAtHome<HelmetShopWindow>},
    {"GemShopWindow", openAtHome<GemShopWindow>},
    {"TryPlayWindowUI",
     [](Driver& driver) { addTo<TryPlayWindowUI>(enterGame(driver))->showUpForBuy(TryPlayWindowUI::kRole, 7); }},
};

// Constructing the array registers the keys. Each reader asks UserInfo anew when a script reads
// its key, so a purchase shows in the next answer.
const StateKey keys[] = {
    {"no_ads", [] { return Value(user()->isMixedNoAds()); }},
    {"thunder_ball", [] { return Value(user()->checkBallUnlock(UserInfo::kThunderBall)); }},
    {"forever_line", [] { return Value(user()->isForeverDoubleLine()); }},
    {"helmets", [] { return Value(user()->getHelmetCount()); }},
    {"gems", [] { return Value(user()->getGemsCount()); }},
};

}  // namespace
