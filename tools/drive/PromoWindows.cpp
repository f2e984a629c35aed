// The promotional panels and the other windows to which no screen leads.
#include "Driver.h"
#include "GameSteps.h"
#include "WindowCatalog.h"
#include "engine/scene/Director.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/loading/LoginScene.h"
#include "game/screens/promo/KeepAd.h"
#include "game/screens/promo/NoticeWindows.h"
#include "game/screens/promo/PayGiftUI.h"
#include "game/screens/promo/PaymentWindows.h"
#include "game/screens/promo/RankUI.h"

namespace {

// The child order of the panels that are added to the home screen.
constexpr int kOverEverything = 50;

// Gets home first, as the panel becomes a child of the home screen. The extra arguments go to the
// window's constructor, and showUp is called without any; KeepAd gets its 7 this way.
template <typename Window, typename... Arguments>
Window* show(Driver& driver, Arguments... arguments) {
    HomeScene* home = enterHome(driver);
    auto* window = createRef<Window>(arguments...);
    home->addChild(window, kOverEverything);
    window->showUp();
    return window;
}

// Drops the window that show returns, because a table entry has to be a function returning
// nothing.
template <typename Window>
void open(Driver& driver) {
    show<Window>(driver);
}

// The login is a whole screen, not a panel: it goes into a fresh scene that replaces the running
// one, home included.
void openLogin(Driver& driver) {
    enterHome(driver);
    Scene* screen = Scene::create();
    screen->addChild(createRef<LoginScene>());
    Director::getInstance()->replaceScene(screen);
}

const WindowEntry windows[] = {
    {"PayGiftUI", open<PayGiftUI>},
    {"PayMethodWindowUI", open<PayMethodWindowUI>},
    {"RestorePurchaseWindow", open<RestorePurchaseWindow>},
    {"KeepAd", [](Driver& driver) { show<KeepAd>(driver, 7); }},
    {"ShareKeepAd", open<ShareKeepAd>},
    {"UnlockAllKeepAd", open<UnlockAllKeepAd>},
    {"FirstPayKeepAd", open<FirstPayKeepAd>},
    {"RankUI", open<RankUI>},
    {"AboutUI", [](Driver& driver) { show<AboutUI>(driver)->setMoreGame(); }},
    {"AimLineWindowCancelUI", open<AimLineWindowCancelUI>},
    {"LoginScene", openLogin},
};

}  // namespace
