// The stage mode, to which no screen leads.
#include "Driver.h"
#include "GameSteps.h"
#include "Script.h"
#include "State.h"
#include "WindowCatalog.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/stages/SelectStageButton.h"
#include "game/screens/stages/SelectStageLayer.h"
#include "game/screens/stages/SelectStageLayerUI.h"
#include "ui/buttons/SpriteButton.h"

namespace {

// Lower than the order of 50 that the shops and panels get, so those lie above the map.
constexpr int kBelowWindows = 5;

UserInfo* user() {
    return UserInfo::getInstance();
}

SelectStageLayer* openMap(Driver& driver) {
    // A map already on the screen is used again, so several stage commands in a row do not go back
    // through the home. isRunning rules out an instance that is not on show.
    if (SelectStageLayer* open = SelectStageLayer::getInstance(); open && open->isRunning()) return open;
    HomeScene* home = enterHome(driver);
    auto* map = createRef<SelectStageLayer>();
    if (!map) throw ScriptError("the stage map cannot be built");
    home->hideButtons();
    // Places the map at the world's origin, wherever the home layer itself stands.
    map->setPosition(home->convertToNodeSpace({}));
    // The home's buttons were hidden above and come back when the map closes.
    map->setOnCloseCallback([home] { home->showButtons(); });
    home->addChild(map, kBelowWindows);
    // Gives the map half a second of frames before the caller looks for its buttons.
    driver.runSeconds(0.5f);
    return map;
}

void tapStage(Driver& driver, int stage) {
    // Integer division picks the page that holds the stage; the button is then found by its own
    // number, and must be running to be tapped.
    for (SelectStageButton* button : openMap(driver)->getPageForCell(stage / kStagesPerPage)->getStageButtons()) {
        if (button->getStage() == stage && button->isRunning()) return tapOn(driver, button->getButton());
    }
    throw ScriptError("that stage is not in view");
}

const WindowEntry windows[] = {
    {"SelectStageLayer", [](Driver& driver) { openMap(driver); }},
    {"StageAboutWindowUI", [](Driver& driver) { tapStage(driver, user()->getMaxStage() + 1); }},
    {"BuyEnergyWindowUI", [](Driver& driver) { openMap(driver)->getLayerUI()->showBuyEnergyWindow(); }},
    {"BillingWindowsUI", [](Driver& driver) { enterGame(driver)->popUpStageFailedWindow(); }},
};

void endStage(Driver&, const Arguments& args) {
    KKPumletScene* game = currentGame();
    if (!game || user()->getGameMode() != GameMode::Stages) throw ScriptError("no stage is being played");
    // Any other word throws inside choice, before either ending is called.
    args.choice<bool>(0, {{"won", true}, {"lost", false}}) ? game->onStageSuccess() : game->onStageFailed();
}

const Command commands[] = {
    {"stage NUMBER", [](Driver& driver, const Arguments& args) { tapStage(driver, args.integer(0)); }},
    {"end_stage won|lost", endStage},
};

// Outside the stage mode "stage" reads as 0, whatever stage UserInfo still holds.
const StateKey keys[] = {
    {"energy", [] { return Value(user()->getEnergy()); }},
    {"best_stage", [] { return Value(user()->getMaxStage()); }},
    {"stage", [] { return Value(user()->getGameMode() == GameMode::Stages ? user()->getNowStage() : 0); }},
};

}  // namespace
