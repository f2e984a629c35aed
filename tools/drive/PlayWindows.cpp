// The game, and the windows that open over it.
#include "Driver.h"
#include "GameSteps.h"
#include "WindowCatalog.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/LeaveWindows.h"
#include "game/play/windows/WaitingWindows.h"
#include "game/screens/gold/GoldGiftUI.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "game/screens/pay/PayWarningUI.h"

namespace {

// The child order given to windows that showOverGame adds to the game itself.
constexpr int kOverTheHud = 50;

/// For a window that the game opens itself.
template <auto open>
void openByGame(Driver& driver) {
    // The member function is a template argument, so each instance is a plain function of a Driver
    // and fits the table below.
    std::invoke(open, enterGame(driver));
}

// Builds a window that the game is not asked to open, adds it to the game, and only then shows it.
// The extra arguments go to showUp, not to the constructor. The window is returned so that an
// entry can go on to fill it in, as WaitingBarUI does with its percentage.
template <typename Window>
Window* showOverGame(Driver& driver, auto... howToShow) {
    KKPumletScene* game = enterGame(driver);
    auto* window = createRef<Window>();
    game->addChild(window, kOverTheHud);
    window->showUp(howToShow...);
    return window;
}

const WindowEntry windows[] = {
    {"KKPumletScene", [](Driver& driver) { enterGame(driver); }},
    {"GamePauseUI", openByGame<&KKPumletScene::pauseGame>},
    {"GameReviveUI", openByGame<&KKPumletScene::gameOverEndlessMode>},
    {"GameNewResultUI", openByGame<&KKPumletScene::popUpGameResultWindow>},
    {"AimLineWindowUI", openByGame<&KKPumletScene::popUpAimLineWindow>},
    {"GoldMultiWindowUI", openByGame<&KKPumletScene::popUpGoldMultiWindow>},
    {"ChooseLevel",
     [](Driver& driver) {
         KKPumletScene* game = enterGame(driver);
         // Set before the window opens, so that it is already in place then. Nothing here puts the
         // old value back, so later steps of the script see 240 as well.
         UserInfo::getInstance()->setMaxLevel(240);
         game->popUpChooseLevelWindow();
     }},
    {"GoHomeWindowUI", [](Driver& driver) { showOverGame<GoHomeWindowUI>(driver); }},
    {"GoldPromptWindowUI", [](Driver& driver) { showOverGame<GoldPromptWindowUI>(driver); }},
    {"GoldGiftUI", [](Driver& driver) { GoldGiftUI::showGoldGift(enterGame(driver), 150); }},
    {"WaitingBarUI", [](Driver& driver) { showOverGame<WaitingBarUI>(driver, false)->setPercent(60); }},
    {"WatingTipWindow", [](Driver& driver) { showOverGame<WatingTipWindow>(driver)->refreshTipInfo(true); }},
    {"PayWarningUI", [](Driver& driver) { showOverGame<PayWarningUI>(driver)->goWarningCancel(); }},
};

}  // namespace
