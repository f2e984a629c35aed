/*
 * Trades gold for energy in a window whose figures follow `UserInfo`. A purchase changes just the
 * user's gold and energy, and the labels are refreshed by the change events that `init` listens
 * for. Whoever opened the window can ask afterwards whether anything was bought.
 */
#include "game/screens/stages/BuyEnergyWindowUI.h"

#include "core/GameUtils.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/events/EventDispatcher.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/ShieldLayer.h"

namespace {

constexpr int kPrice = GlobalSetting::GS_GOLD_FOR_5_ENERGY;
constexpr int kEnergySold = 5;

UserInfo* user() {
    return UserInfo::getInstance();
}

}  // namespace

BuyEnergyWindowUI* BuyEnergyWindowUI::create() {
    return createRef<BuyEnergyWindowUI>();
}

bool BuyEnergyWindowUI::init() {
    if (!BaseWindow::init()) return false;
    shieldLayer->setOpacityInOpacityType(150);
    // Fills the labels found by `_addUIItems`, which must have run within the base `init`. Later
    // refreshes come from the events.
    refreshEnergyLabel();
    refreshGoldLabel();
    GameUtils::bindCustomListener(this, UserInfo::kChangeEvent, [this](EventCustom* event) {
        // The event carries a node whose name tells what has changed, and other names are ignored.
        const std::string& changed = static_cast<Node*>(event->getUserData())->getName();
        if (changed == "ENERGY") refreshEnergyLabel();
        if (changed == "Golds") refreshGoldLabel();
    });
    return true;
}

void BuyEnergyWindowUI::_addUIItems() {
    const EditorNodeMatcher layout(addLayout(uiHolder, "a_w_buy_energy"));
    layout.match("title", titleLabel);
    layout.match("num_label_2", energyLabel);
    layout.match("num_label_3", maxEnergyLabel);
    layout.match("num_label_4", goldLabel);
    layout.match("node_1", goldBox);
    layout.find<VeltoLabel>("num_label_1")->setString(std::to_string(kPrice));

    // Returns the button, so that the caller can also make it the close button or the selected
    // one.
    const auto bind = [&](const char* name, int x, int y, std::function<void()> onClick) {
        auto* button = layout.find<SpriteButton>(name);
        button->setCallback(std::move(onClick));
        button->setLogicPosition(x, y);
        keyPackage.pushBackButton(button);
        return button;
    };
    closeButton = bind("bt_0", 1, 1, [this] { hideDown(); });
    bind("bt_1", 0, 0, [this] { hideDown(); });
    keyPackage.setSelectedButton(bind("bt_2", 1, 0, [this] { _onBuyEnergy(); }));
    keyPackage.setBackButtonCallbackButton(closeButton);
}

void BuyEnergyWindowUI::refreshEnergyLabel() {
    energyLabel->setString(std::to_string(user()->getEnergy()));
    // The maximum follows the number, whose width changes with its digits: if the number ends at
    // 60, the maximum stands at 70.
    maxEnergyLabel->setPositionX(energyLabel->getBoundingBox().getMaxX() + 10);
}

void BuyEnergyWindowUI::refreshGoldLabel() {
    goldLabel->setString(std::to_string(user()->getGolds()));
    goldBox->setContentSize({goldLabel->getContentSize().width + 35, goldBox->getContentSize().height});
}

void BuyEnergyWindowUI::_onBuyEnergy() {
    // Too little gold leaves the window open and unchanged, while exactly the price is enough.
    if (user()->getGolds() < kPrice) return;
    user()->gainGolds(-kPrice);
    user()->gainEnergy(kEnergySold, true);
    // Set before the window may close, because the opener reads it on closing.
    bought = true;
    buyOnce ? hideDown() : showFlag(this, "gmcg.png", 200);
}
