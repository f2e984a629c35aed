// Chests on demand.
#include "Driver.h"
#include "GameSteps.h"
#include "Script.h"
#include "WindowCatalog.h"
#include "core/DataCoder.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestGhost.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/chests/ChestLayer.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

/// Leaves a chest on the grid, and plays the turn that brings it into its window.
void openChestWindow(Driver& driver) {
    KKPumletScene* game = enterGame(driver);
    ChestGhost* ghost = ChestGhost::create();
    ghost->setPosition(GridMapLayer::convertGridPosToLayerPos({1, 5}));
    game->getGridLayer()->addChild(ghost);
    ghost->goOut();
    shoot(driver, 80);
    if (!driver.runUntil([] { return isAskingPlayer() && !liveButtons().empty(); }, 120))
        throw ScriptError("no window came");
}

void openChestWith(Driver& driver, const Arguments& args) {
    enterGame(driver);
    ChestStaticInfo::Table& rewards = UserInfo::getInstance()->getChestStaticInfos();
    if (!rewards.contains(args.integer(0))) throw ScriptError("there is no such reward");
    int opened = 0;
    DataCoder::getInstance()->loadValue(ChestLayer::kOpenedCountKey, &opened);
    for (auto& [id, reward] : rewards) reward.order.clear();
    rewards.at(args.integer(0)).order = {opened + 1};
    openChestWindow(driver);
}

/// Taps the item of this row of the chest table in the bar at the bottom of the field, wherever the bar stands.
void useBarItem(Driver& driver, const Arguments& args) {
    enterGame(driver);
    const KKPumletItemBarUI* bar = KKPumletItemBarUI::getInstance();
    for (ChestIconButton* item : bar ? bar->getBarButtonList() : std::vector<ChestIconButton*>()) {
        if (item->getChestInfo() && item->getChestInfo()->id == args.integer(0)) return tapOn(driver, item);
    }
    throw ScriptError("the item bar has no such item");
}

const WindowEntry window("ChestLayer", openChestWindow);
const Command commands[] = {{"chest REWARD", openChestWith}, {"item REWARD", useBarItem}};

}  // namespace
