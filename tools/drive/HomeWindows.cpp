// The splash, the home screen, and the windows that open over the home.
#include "Driver.h"
#include "GameSteps.h"
#include "Script.h"
#include "WindowCatalog.h"
#include "game/screens/home/HomeScene.h"

namespace {

template <auto open>
void openByHome(Driver& driver) {
    std::invoke(open, enterHome(driver));
}

/// The splash sets the program up, so it cannot be shown a second time.
void openSplash(Driver& driver) {
    driver.runFrame();
    if (screenName() != "loading") throw ScriptError("the loading screen shows only at launch");
}

const WindowEntry windows[] = {
    {"LoadingScene", openSplash},
    {"HomeScene", [](Driver& driver) { enterHome(driver); }},
    {"RoleUI", openByHome<&HomeScene::showRoles>},
    {"ComboLoginUI", openByHome<&HomeScene::showComboLogin>},
    {"DailyTaskWindowUI", openByHome<&HomeScene::showTask>},
    {"ExitWindowUI", openByHome<&HomeScene::exitGame>},
    {"StartGameForChooseUI",
     [](Driver& driver) {
         enterGame(driver);
         enterHome(driver)->startGame();
     }},
};

}  // namespace
