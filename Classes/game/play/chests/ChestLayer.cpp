/*
 * Runs a chest from its flight off the grid to the handing over of its reward. startWithRobChest
 * calls the chest in, and the window shows itself when the picture joins chestHolder. After the
 * landing the buttons appear, and opening goes through a video unless the player is free of ads.
 * openChest then draws the reward and starts the layout's action, which calls back by name into
 * the methods here. Input is off from the draw until the icon is dealt with, so a path that skips
 * this must turn it on itself.
 */
#include "game/play/chests/ChestLayer.h"

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "editor/EditorActionSetting.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "game/common/Sound.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestGhost.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/windows/WaitingNode.h"
#include "services/EventTracker.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/ShieldLayer.h"

namespace {

constexpr char kRecord[] = "a_wd_chest";

// The layout's actions.
constexpr int kOpenAction = 100;
constexpr int kWaitAction = 101;
constexpr int kAngelHoverAction = 1111;

UserInfo* user() {
    return UserInfo::getInstance();
}

// A reward is of no use when the player already owns what it leads to. A helmet also counts as
// useless once enough are held for the exchange. Types not listed can be given again and again.
bool isOfUse(const ChestStaticInfo& reward) {
    switch (reward.type) {
        case kChestHelmet:
            return !user()->checkRoleUnlock(UserInfo::kHelmetRole) &&
                   user()->getHelmetCount() < GlobalSetting::GS_HELMET_COUNT_EXCHANGE;
        case kChestNoAdsShop:
            return !user()->isMixedNoAds();
        case kChestThunderBallShop:
            return !user()->checkBallUnlock(UserInfo::kThunderBall);
        case kChestForeverLineShop:
            return !user()->isForeverDoubleLine();
        default:
            return true;
    }
}

/// Counts the chest as opened. Null when the table has nothing to give.
const ChestStaticInfo* drawReward() {
    constexpr int kMostDraws = 100;
    constexpr int kNoForcedReward = 9999;
    int number = 0;
    DataCoder::getInstance()->loadValue(ChestLayer::kOpenedCountKey, &number);
    // The number is saved before the draw, so the chest counts even if nothing comes of it.
    DataCoder::getInstance()->saveValue(ChestLayer::kOpenedCountKey, ++number);

    const ChestStaticInfo* reward = nullptr;
    // The limit ends the search when every reward is useless. The last one drawn is then given all
    // the same.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // Only the first draw carries the chest's number, 3 for the third chest. Redraws pass
        // 9999, so a useless reward tied to that number does not come up each time.
        reward =
            ChestStaticInfo::getRandomInfoByOrder(user()->getChestStaticInfos(), draw == 0 ? number : kNoForcedReward);
        if (!reward || isOfUse(*reward)) break;
    }
    return reward;
}

void dropVideoMark(Node* button) {
    // The loop goes over a copy of the list, as removing a child changes the real one.
    for (Node* child : Node::Children(button->getChildren())) {
        // Labels stay and move to the middle. All other children go, the video mark among them.
        dynamic_cast<Label*>(child) ? child->setNormalizedPosition({0.5f, 0.55f}) : child->removeFromParent();
    }
}

}  // namespace

bool ChestLayer::init() {
    // The parts are looked up in _addUIItems. If the layout lacks one, the window fails here and
    // no later method meets a null pointer.
    if (!BaseWindow::init() || !_hasAllParts()) return false;
    shieldLayer->setFadeInOutTime(0.6f);
    shieldLayer->setOpacityInOpacityType(190);  // there is no panel to cover the blocks
    // The window appears at once, because the chest is already in flight, and takes 0.3 s to hide.
    setShowUpAndHideDownDuration(0, 0.3f);
    setRemoveWhenHideDownEnabeld(true);
    return true;
}

void ChestLayer::_addUIItems() {
    const EditorJsonMapGroup* layouts = user()->getJsonMapGroup();
    // The demon's look is only noted here. It is applied in _dressTotemAsDemon if the reward calls
    // for it.
    demonData = layouts->getNodeDataMapFromDataMap(layouts->getNodeDataMap(kRecord), "demon");
    const EditorNodeMatcher layout(addLayout(uiHolder, kRecord));
    layout.match("chest", chestNode);
    layout.match("hd_chest", chestHolder);
    layout.match("totem", totem);
    layout.match("icon", icon);
    layout.match("bt_open", openButton);
    layout.match("bt_close", closeButton);
    if (!_hasAllParts()) return;
    _setUpButtons();
    // The window's own chest stays hidden until the flying one lands in its place.
    chestNode->setVisible(false);
}

bool ChestLayer::_hasAllParts() const {
    return chestNode && chestHolder && totem && icon && openButton && closeButton;
}

void ChestLayer::_setUpButtons() {
    openButton->setCallback([this] { _onOpenChestButton(); });
    closeButton->setCallback([this] { hideDown(); });
    // Both buttons wait at no size and disabled, out of reach of touch and keys, until
    // _onChestArrived pops them in.
    for (SpriteButton* button : {openButton, closeButton}) {
        button->setScale(0);
        button->setEnabled(false);
        keyPackage.pushBackButton(button);
    }
    keyPackage.setSelectedButton(openButton);
    keyPackage.setBackButtonCallbackButton(closeButton);
    if (user()->isMixedNoAds()) dropVideoMark(openButton);
}

void ChestLayer::startWithRobChest(ChestGhost* ghost) {
    constexpr char kWatch[] = "CheckToShowUp";
    // Here already, so that the chest's flight is worked out from where the window will be.
    setPosition(getParent()->convertToNodeSpace({}));
    // The swirl plays on the grid first, and only then does the chest move into chestHolder. The
    // growing child count marks that moment. It is compared with the count before, as the holder
    // has children of its own.
    const auto showOnceTheChestIsIn = [=, this, before = chestHolder->getChildrenCount()](float) {
        if (chestHolder->getChildrenCount() <= before) return;
        // Without this, showUp would be called again on each frame.
        unschedule(kWatch);
        showUp();
    };
    schedule(showOnceTheChestIsIn, kWatch);
    ghost->goBeRobed(chestHolder, chestNode->getPosition(), [this] { _onChestArrived(); });
}

// Runs as the flying picture lands and just before it is removed, so chestNode takes over with no
// gap.
void ChestLayer::_onChestArrived() {
    chestNode->setVisible(true);
    popInButton(openButton);
    popInButton(closeButton);
    EditorActionSetting::runEditorActionByTag(chestHolder, kWaitAction);
}

void ChestLayer::_onOpenChestButton() {
    // With no ads to show, the chest opens straight away, which is why the button lost its video
    // mark under the same condition.
    if (user()->isMixedNoAds()) return openChest();
    auto* video = createRef<WaitingNode>();
    // If the video is not watched to the end, nothing is opened and the buttons stay, so the
    // player can try again or close.
    video->setVideoPlayFinishedCallback([this, video](bool watched) {
        // The node gives the keys back as it goes, which must not happen in the middle of the opening.
        if (watched) video->setGoneCallback([this] { openChest(); });
    });
    addChild(video, WaitingNode::kZOrder);
    video->checkVideoToShowUp("Open Chest", "", true);
}

void ChestLayer::_hideButtons() {
    for (SpriteButton* button : {openButton, closeButton}) {
        // An action still working on the scale would fight with the shrinking.
        button->stopAllActions();
        button->setEnabled(false);
        button->runAction(Ease::create(Curve::BackIn, ScaleTo::create(0.3f, 0)));
    }
}

void ChestLayer::openChest() {
    _hideButtons();
    reward = drawReward();
    // With a reward, input goes off until dealWithIcon, so nothing can disturb the opening.
    // Without one it is left on and the window closes.
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(!reward);
    if (!reward) return hideDown();

    EventTracker::getInstance()->trackEvent("OpenChest", std::to_string(reward->id));
    if (!reward->isAngel) _dressTotemAsDemon();
    icon->setWithChestInfo(reward);
    _bindOpeningAnimation();

    // The waiting action may have left the chest tilted, scaled or moved. All is brought to rest
    // in 0.1 s, so the opening starts from a known pose.
    chestNode->runAction(RotateTo::create(0.1f, 0));
    chestHolder->stopAllActions();
    chestHolder->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.1f, 1), MoveTo::create(0.1f, {})),
        CallFunc::create([this] { EditorActionSetting::runEditorActionByTag(chestHolder, kOpenAction); })));
}

// The layout comes dressed as an angel. The demon swaps the picture, ends the hover, and replaces
// the circle and the wings by name.
void ChestLayer::_dressTotemAsDemon() {
    const EditorJsonMapGroup* layouts = user()->getJsonMapGroup();
    totem->setSpriteFrame(layouts->getNodeDataMapFrameName(demonData));
    totem->stopActionByTag(kAngelHoverAction);
    for (const char* part : {"circle", "wings"}) {
        totem->removeChildByName(part);
        totem->addChild(layouts->createNodeFromDataMap(layouts->getNodeDataMapFromDataMap(demonData, part)));
    }
}

// These must be bound before the opening action runs, as it reaches them by name.
void ChestLayer::_bindOpeningAnimation() {
    EditorActionSetting::setEditorCallFunc(totem, "checkIconOccur", [this] { checkIconOccur(); });
    EditorActionSetting::setEditorCallFunc(totem, "dealChestIcon", [this] { dealWithIcon(); });
    EditorActionSetting::setEditorCallFunc(totem, "hideBack", [this] {
        shieldLayer->setFadeInOutTime(0.5f);
        shieldLayer->hideDown();
    });
    constexpr std::pair<const char*, const char*> kSounds[] = {{"soundOpenChest1", "se_lianji4"},
                                                               {"soundOpenChest2", "ads_box_open"},
                                                               {"soundIconOccur", "ads_box_icon_occur"}};
    // The listener copies the pointer to the file name. The table ends with this method, but the
    // string literals live on.
    for (const auto& cue : kSounds)
        GameUtils::bindCustomListener(this, cue.first, [sound = cue.second](EventCustom*) { playSound(sound); });
}

void ChestLayer::checkIconOccur() {
    // A helmet goes its own way. Any other reward lets the totem play its opening action, which
    // leads to dealWithIcon.
    reward->type == kChestHelmet ? _onNoIconOccur() : _onIconOccur();
}

void ChestLayer::_onIconOccur() {
    EditorActionSetting::runEditorActionByTag(totem, kOpenAction);
}

void ChestLayer::dealWithIcon() {
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(true);
    // The window is removed directly and not through hideDown, so the callback is called by hand.
    if (onHideDownCallback) onHideDownCallback();
    // The icon belongs to this window, so listeners must have it before the removal below.
    GameUtils::dispatchGlobalEvent(0, "DealWithChestIcon", icon);
    removeFromParent();
}
