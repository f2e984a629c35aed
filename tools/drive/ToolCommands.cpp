// The tools, their windows and the lucky wheel.
#include "Driver.h"
#include "GameSteps.h"
#include "Script.h"
#include "State.h"
#include "WindowCatalog.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ItemSelectorCell.h"
#include "game/play/wheel/LuckyLayer.h"

namespace {

// tapTool runs the game for this long between showing the bar and tapping a tool in it.
constexpr float kBarSlideSeconds = 0.3f;

// Searches depth first, testing the root before its children, and returns the first bar met, or
// null if the tree has none.
ItemSelector* findToolBar(Node* root) {
    if (auto* bar = dynamic_cast<ItemSelector*>(root)) return bar;
    for (Node* child : root->getChildren()) {
        if (ItemSelector* bar = findToolBar(child)) return bar;
    }
    return nullptr;
}

// Both checks come before show(), so a missing bar or an unknown name fails the script without
// moving the bar.
void tapTool(Driver& driver, const Arguments& args) {
    auto* game = currentGame();
    ItemSelector* bar = game ? findToolBar(game) : nullptr;
    if (!bar) throw ScriptError("there is no tool bar in " + StateKey::stateAsJson());
    const std::string& name = args.text(0);
    if (!bar->getCells().contains(name)) throw ScriptError("there is no tool named " + name);
    bar->show();
    driver.runSeconds(kBarSlideSeconds);
    tapOn(driver, bar->getCell(name));
}

// The getter is a template argument, so each instance is a plain function without parameters,
// which is what StateKey::Reader can point to.
template <auto count>
Value stock() {
    return Value(std::invoke(count, UserInfo::getInstance()));
}

void openWheel(Driver& driver) {
    enterGame(driver)->popUpTurntable(nullptr);
}

// Spins by tapping the last live button a second after the wheel opens, then runs until the last
// open window is the result.
void openWheelResult(Driver& driver) {
    openWheel(driver);
    driver.runSeconds(1);
    tapOn(driver, liveButtons().back());
    driver.runUntil([] { return dynamic_cast<LuckyResultWindowUI*>(openWindows().back()) != nullptr; });
}

const Command command{"tool NAME", tapTool};

// No listing is given, so these keys are OnRequest: `state` omits them and `state all` prints
// them.
const StateKey keys[] = {
    {"hammers", stock<&UserInfo::getHammerCount>},
    {"eyes", stock<&UserInfo::getEyesCount>},
    {"thunders", stock<&UserInfo::getThunderCount>},
    {"waters", stock<&UserInfo::getWaterCount>},
};

// The lambdas capture nothing, which lets them convert to the function pointer that Opener is.
const WindowEntry windows[] = {
    {"GoldHammerWindowUI", [](Driver& driver) { enterGame(driver)->popUpHammerTipsWindow(); }},
    {"EagleEyeWindowUI", [](Driver& driver) { enterGame(driver)->popUpEagleTipsWindow(); }},
    {"ThunderBoltWindowUI", [](Driver& driver) { enterGame(driver)->popUpThunderTipsWindow(); }},
    {"CriWaterWindowUI", [](Driver& driver) { enterGame(driver)->popUpWaterTipsWindow(); }},
    {"BuyItemWindowUI", [](Driver& driver) { enterGame(driver)->popUpBuyItemWindow(); }},
    {"LuckyLayer", openWheel},
    {"LuckyResultWindowUI", openWheelResult},
};

}  // namespace
