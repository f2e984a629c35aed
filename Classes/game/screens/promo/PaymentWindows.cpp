/*
 * Builds two payment dialogs. In the first, pressing a button stores that answer's callback and
 * hides the window, and the callback follows once it is hidden. The second takes its nodes from an
 * editor layout, and its cancel button hides it.
 */
#include "game/screens/promo/PaymentWindows.h"

#include "editor/EditorNodeMatcher.h"
#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr Vec2 kChannelPosition{212, 250};
constexpr Vec2 kOperatorPosition{432, 250};
constexpr Vec2 kLonePosition{322, 250};

// A method that is not offered is disabled and left out of the button search as well as hidden, so
// key navigation does not land on an unseen button.
void offer(SpriteButton* button, bool offered, Vec2 position) {
    button->setVisible(offered);
    button->setEnabled(offered);
    button->setExcludedFromSearch(!offered);
    button->setPosition(position);
}

}  // namespace

bool PayMethodWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("pay_method_1");
    localBg->setSpriteFrame("play_itemshop_bg.png");
    const auto close = [this] { _answer(onClose); };
    addCaption(addButton(background, "public_icon_1.png", BUTTON0_POS, close, keyPackage, {0, 0}), "pay_method_2", 36);
    closeButton->setCallback(close);
    closeButton->setLogicPosition(2, 2);
    channelButton =
        addButton(background, "shop_tj.png", kChannelPosition, [this] { _answer(onChannel); }, keyPackage, {0, 1});
    operatorButton =
        addButton(background, "shop_hf.png", kOperatorPosition, [this] { _answer(onOperator); }, keyPackage, {1, 1});
    keyPackage.setButtonsEnabled(false);
    return true;
}

// A sole method moves to x 322, halfway between 212 and 432. With both offered, each keeps its own
// side.
void PayMethodWindowUI::_offer(bool channel, bool phoneOperator) {
    offer(channelButton, channel, phoneOperator ? kChannelPosition : kLonePosition);
    offer(operatorButton, phoneOperator, channel ? kOperatorPosition : kLonePosition);
}

void PayMethodWindowUI::_answer(const Callback& callback) {
    // Set before hiding starts, so the window already holds the answer when the hiding ends.
    setOnHiddenCallback(callback);
    hideDown();
}

void RestorePurchaseWindow::_addUIItems() {
    setRemoveWhenHideDownEnabeld(true);
    const EditorNodeMatcher layout(addLayout(uiHolder, "a_w_restore"));
    auto* restore = layout.find<SpriteButton>("bt_restore");
    layout.match("bt_cancel", closeButton);
    closeButton->setCallback([this] { hideDown(); });
    restore->setLogicPosition(1, 0);
    keyPackage.pushBackButton(restore);
    keyPackage.pushBackButton(closeButton);
    keyPackage.setBackButtonCallbackButton(closeButton);
}
