/*
 * Shows the result of a stage, pays the gold of a victory and starts what comes next.
 * `setBillingPanel` has to come before `showUp`: it picks the nodes for a victory or a defeat, and
 * `showUp` then grows the panel and hands over to `_countUp` for the figures, the payment and the
 * buttons. The next stage and another try both go through `_startStage`, which takes the energy
 * or, when it is short, leads to the energy shop. The key package is switched off whenever a
 * choice is being carried out.
 */
#include "game/screens/stages/BillingWindowsUI.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/feedback/TinyResultStars.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/stages/BuyEnergyWindowUI.h"
#include "game/screens/stages/SelectStageButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

UserInfo* user() {
    return UserInfo::getInstance();
}

// Grows a node from its present scale to 1, so it must have been set to 0 before. The sound comes
// after the delay, as the growth begins, and the curve overshoots a little before it settles.
void growAfter(float delay, Node* node, const char* sound = nullptr) {
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([sound] {
                                         if (sound) playSound(sound);
                                     }),
                                     Ease::create(Curve::BackOut, ScaleTo::create(0.4f, 1))));
}

}  // namespace

BillingWindowsUI* BillingWindowsUI::create() {
    return createRef<BillingWindowsUI>();
}

bool BillingWindowsUI::init() {
    if (!initWithColor(Color4B(0, 0, 0, 128))) return false;
    Node* content = addLayout(this, "m_BillingNode");
    content->setPosition(getContentSize().centre());
    layout.addNameMatchNode(content);
    for (const char* name : {"m_VictoryBG", "m_FailedBG"}) {
        if (!layout.match(name, panel)) return false;
        panel->setScale(0);
        panel->setVisible(false);
    }
    touchBlocker = TouchListener::create();
    touchBlocker->setSwallowTouches(true);
    // Claiming the touch is what lets the listener swallow it, so that it doesn't reach what lies
    // behind the window.
    touchBlocker->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addListener(touchBlocker, this);
    switchOff(keyPackage);
    // Kept from here on, so the reward and the next stage still refer to the stage just played
    // after `_startStage` has changed the current one.
    stage = user()->getNowStage();
    return true;
}

void BillingWindowsUI::setBillingPanel(bool won) {
    victory = won;
    // The layout holds both sides under names that differ in the last letter, such as
    // `m_GoldIconV` and `m_GoldIconF`.
    const std::string side = victory ? "V" : "F";
    layout.match(victory ? "m_VictoryBG" : "m_FailedBG", panel);
    layout.match("m_GoldIcon" + side, goldIcon);
    layout.match("m_ComboIcon" + side, comboIcon);
    layout.match("m_GoldLabel" + side, goldLabel);
    layout.match("m_ComboLabel" + side, comboLabel);
    layout.match("m_LeftBtn" + side, leftButton);
    layout.match("m_RightBtn" + side, rightButton);
    layout.find<VeltoLabel>("m_LevelLabel" + side)->setString(std::to_string(stage));
    panel->setPosition(320, 568);
    panel->setVisible(true);
    for (Node* node :
         std::initializer_list<Node*>{panel, goldIcon, comboIcon, goldLabel, comboLabel, leftButton, rightButton})
        node->setScale(0);

    auto* closeButton = layout.find<SpriteButton>("m_CloseBtn" + side);
    closeButton->setCallback([this] { _onReturn(); });
    closeButton->setLogicPosition(1, 1);
    leftButton->setCallback([this] { _onReturn(); });
    rightButton->setCallback([this] { victory ? _onContinue() : _onAgain(); });
    rightButton->setLogicPosition(1, 0);
    // Clears the buttons of an earlier call, which would otherwise stay in the package beside the
    // new ones.
    keyPackage.removeAllButtons();
    for (SpriteButton* button : {closeButton, leftButton, rightButton}) keyPackage.pushBackButton(button);
    keyPackage.setBackButtonCallbackButton(closeButton);
    keyPackage.setSelectedButton(rightButton);
    switchOff(keyPackage);

    TinyResultStars* stars = TinyResultStars::create();
    stars->setPosition(301, 645);
    // The stars are a sibling of the panel, so they don't scale with it, and -1 puts them behind
    // it.
    panel->getParent()->addChild(stars, -1);
}

void BillingWindowsUI::showUp() {
    // Places the layer at the origin of the world wherever its parent stands. Under an unscaled
    // parent at (100, 50) the position becomes (-100, -50).
    if (getParent()) setPosition(getParent()->convertToNodeSpace(Vec2()));
    panel->stopAllActions();
    panel->setOpacity(0);
    panel->setScale(0);
    panel->runAction(FadeIn::create(0.1f));
    panel->runAction(Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.1f, 1),
                                      CallFunc::create([this] { _countUp(); })));
}

void BillingWindowsUI::_countUp() {
    const int gold = victory ? user()->rewardStageGold(stage) : 0;
    goldLabel->setString(std::to_string(gold));
    comboLabel->setString(std::to_string(user()->getGameScene()->getBestCombo()));
    growAfter(0.1f, goldIcon, "se_lianji1");
    growAfter(0.1f, goldLabel);
    growAfter(0.5f, comboIcon, "se_lianji2");
    growAfter(0.5f, comboLabel);

    switchOn(keyPackage);
    for (SpriteButton* button : {leftButton, rightButton}) {
        button->setTouchEnable(false);
        growAfter(0.7f, button);
        // The button starts to grow after 0.7 s and takes 0.4 s, so it accepts touches from 1.1 s
        // on. If the keys are paused by then, for instance because a choice has been made, it
        // stays off.
        GameUtils::delayCall(button, 1.1f,
                             [this, button] { button->setTouchEnable(!keyPackage.isPausedKeyListener()); });
    }
    if (!victory) return;
    // There is no stage after the last designed one to go on to. After a defeat the button means
    // another try, so it stays enabled.
    if (stage >= UserInfo::getDesingedStage()) rightButton->setEnabled(false);
    user()->gainGolds(gold);
}

void BillingWindowsUI::_onReturn() {
    switchOff(keyPackage);
    user()->getGameScene()->goHome();
    if (onReturn) onReturn();
}

void BillingWindowsUI::_onContinue() {
    if (!_startStage(stage + 1)) _offerEnergy(true);
}

void BillingWindowsUI::_onAgain() {
    if (!_startStage(stage)) return _offerEnergy(false);
    // Reached just when the energy was paid and the stage will start.
    if (onAgain) onAgain();
}

bool BillingWindowsUI::_startStage(int number) {
    switchOff(keyPackage);
    // Comes before the energy is read, so that the check sees any change it makes. A web time of 0
    // is passed over.
    if (const uint64_t now = GameUtils::getInstance()->getWebTime())
        user()->loadLastEnergyTime(static_cast<int>(now / 1000));
    if (user()->getEnergy() < kStageEnergyCost) return false;
    user()->gainEnergy(-kStageEnergyCost, false);
    user()->setGameMode(GameMode::Stages);
    user()->setNowStage(number);
    // The start is scheduled on this window, which has to live that long. `_hidedown` removes it
    // after 0.2 s, later than this 0.1 s.
    scheduleOnce([](float) { user()->getGameScene()->retryGame(); }, 0.1f, "DelayRetry");
    return true;
}

void BillingWindowsUI::_offerEnergy(bool continueWhenBought) {
    BuyEnergyWindowUI* shop = BuyEnergyWindowUI::create();
    shop->setBuyOnceMode(continueWhenBought);
    showChildWindow(this, keyPackage, shop, 10, [this, shop, continueWhenBought] {
        // Closing the shop without buying leaves the player on this panel. After a purchase
        // `_onContinue` checks the energy anew, and offers the shop again if it is still short.
        if (continueWhenBought && shop->isBuySuccess()) _onContinue();
    });
}

void BillingWindowsUI::_hidedown() {
    switchOff(keyPackage);
    panel->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 0)));
    // The wait of 0.1 s lets the panel swell first. Its shrinking and the fading of the layer then
    // end together at 0.2 s, and touches are blocked until that moment.
    runAction(Sequence::create(DelayTime::create(0.1f), FadeOut::create(0.1f), CallFunc::create([this] {
                                   touchBlocker->setEnabled(false);
                                   setVisible(false);
                               }),
                               RemoveSelf::create()));
}
