// The home screen, and the windows that open over it.
#include "Driver.h"
#include "GameSteps.h"
#include "WindowCatalog.h"
#include "game/screens/home/HomeScene.h"

namespace {

template <auto open>
void openByHome(Driver& driver) {
    std::invoke(open, enterHome(driver));
}

const WindowEntry windows[] = {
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
