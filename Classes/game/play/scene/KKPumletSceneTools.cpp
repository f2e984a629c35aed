// The four tools. Selecting one in the bar arms it, and the next tap in the field uses it.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ToolTipWindows.h"
#include "ui/text/NumberAtlas.h"
#include "ui/time/TimeController.h"

namespace {

// Handles the four tools from the choice in the bar to their effect. Selecting one checks the
// stock, which may open the shop, and may show a tip. A tap then goes to the check of the tool in
// use, which tests place and stock, takes one off the stock and counts the use. The hammer alone
// also costs gold, and its blow lands only after the animation.
constexpr int kOpenShopTag = 627;
constexpr float kHammerFallSeconds = 0.65f;

void showHammerPrice(const Node* block, int price) {
    Node* label = Node::create();
    label->setPosition(block->getPosition() + Vec2(0, 30));
    label->setCascadeOpacityEnabled(true);
    label->setOpacity(0);
    block->getParent()->addChild(label, block->getLocalZOrder() + 1);

    // In this digit set 's' is the minus sign.
    const bool arabic = Label::isArabic();
    // The coin and the amount meet at the middle of the label, the coin to the left. In Arabic the
    // minus sign goes behind the digits, and the amount is placed to the left as well.
    addSprite(label, "public_gold.png", {arabic ? 3.f : -3.f, 0})->setAnchorPoint(Anchor::kRight);
    NumberAtlas* amount =
        arabic ? addNumber(label, std::to_string(price) + 's', "game_number4_%c.png", {-40, 0}, Anchor::kRight)
               : addNumber(label, 's' + std::to_string(price), "game_number4_%c.png", {3, 0}, Anchor::kLeft);
    amount->setCascadeOpacityEnabled(true);
    label->runAction(
        Sequence::create(DelayTime::create(0.4f), Spawn::create(FadeIn::create(0.2f), MoveBy::create(0.4f, {0, 20})),
                         Spawn::create(FadeOut::create(0.6f), MoveBy::create(0.6f, {0, 20})), RemoveSelf::create()));
}

}  // namespace

// Selecting

void KKPumletScene::onStartGoldHammer() {
    _goldHammerActive = true;
    _requireTool(_userInfo->getHammerCount());
    if (_userInfo->isTipsForHammerCanShowed()) popUpHammerTipsWindow();
}

void KKPumletScene::onStopGoldHammer() {
    _goldHammerActive = false;
}

void KKPumletScene::onStartEagleEye() {
    _eagleEyeActive = true;
    _requireTool(_userInfo->getEyesCount());
    if (_userInfo->isTipsForEyesCanShowed()) popUpEagleTipsWindow();
}

void KKPumletScene::onStopEagleEye() {
    _eagleEyeActive = false;
}

void KKPumletScene::onStartThunder() {
    // The tutorial is this tool's tip.
    if (_guide) return _userInfo->setTipsForThunderCanShowed(false);
    // Not reached during the tutorial, so an empty stock opens no shop there.
    _requireTool(_userInfo->getThunderCount());
    if (_userInfo->isTipsForThunderCanShowed()) popUpThunderTipsWindow();
}

void KKPumletScene::onStartWater() {
    _requireTool(_userInfo->getWaterCount());
    if (_userInfo->isTipsForWaterCanShowed()) popUpWaterTipsWindow();
}

void KKPumletScene::_requireTool(int count) {
    if (count > 0) return;
    // As an action it waits for a tip window, which pauses the scene, to close.
    stopActionByTag(kOpenShopTag);
    // The tag lets a newer request replace one that still waits, so switching between empty tools
    // opens a single shop window.
    runAction(CallFunc::create([this] { popUpBuyItemWindow(); }), kOpenShopTag);
}

void KKPumletScene::popUpHammerTipsWindow() {
    _showOverPlay(createRef<GoldHammerWindowUI>());
}

void KKPumletScene::popUpEagleTipsWindow() {
    _showOverPlay(createRef<EagleEyeWindowUI>());
}

void KKPumletScene::popUpThunderTipsWindow() {
    _showOverPlay(createRef<ThunderBoltWindowUI>());
}

void KKPumletScene::popUpWaterTipsWindow() {
    _showOverPlay(createRef<CriWaterWindowUI>());
}

// Using

void KKPumletScene::countToolUse() {
    ++_userInfo->getTaskRecord()[TaskCounter::ToolsUsed];
}

// Returns the first block whose box holds the point, or null if there is none. The point must be
// in the same coordinates as the blocks.
NumberBlock* KKPumletScene::_numberBlockAt(Vec2 position) const {
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) {
        if (block->getBoundingBox().containsPoint(position)) return block;
    }
    return nullptr;
}

bool KKPumletScene::_isBetweenTheBars(Vec2 position) const {
    constexpr float kBar = GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;
    // Points on the edge of a bar do not count as field, so a tap on the bars uses up no tool.
    return position.y > kBar && position.y < _designSize.height - kBar;
}

void KKPumletScene::_checkHammerHit(Vec2 position) {
    NumberBlock* block = _numberBlockAt(position);
    if (block && _userInfo->getHammerCount() > 0) _onBlockHitByHammer(block);
}

void KKPumletScene::_onBlockHitByHammer(NumberBlock* block) {
    // Checked before the hammer is taken, so a player without gold loses none.
    if (getVirtualGold() < 1) return block->goGoldLack();
    _userInfo->virtualGainHammerCount(-1);
    _brokenByTool = true;
    countToolUse();
    _swingHammer(block, [this, block] { _onBlockHitByHammerAfterAnim(block); });
}

void KKPumletScene::_swingHammer(NumberBlock* block, std::function<void()> onImpact) {
    _timeController->pushBackNode(
        playOnce(_gridLayer, AnimLoader::getPublicAnim("Hamm"), block->getPosition(), block->getLocalZOrder() + 1));
    // The RefPtr keeps the block alive while the hammer falls, which also keeps the plain pointer
    // inside onImpact valid. The block may have left the grid by then, and in that case the blow
    // does nothing.
    GameUtils::delayCall(this, kHammerFallSeconds, [this, target = RefPtr(block), onImpact] {
        if (std::ranges::count(_gridLayer->getNumberBlocks(), target.get()) > 0) onImpact();
    });
}

void KKPumletScene::_onBlockHitByHammerAfterAnim(NumberBlock* block) {
    // A coin for every two hits; a short purse takes off as many as it pays for.
    const int price = std::min(getVirtualGold(), (block->getRestCount() + 1) / 2);
    // The gold was checked before the swing and may have been spent since.
    if (price < 1) return;
    // Shown while the block surely still has a parent and a position, since the hits below may
    // break it.
    showHammerPrice(block, price);
    playSound("se_chuizi");
    gainGold(-price);
    // A block with 7 left costs 4 coins and loses 8, enough to break it. With only 3 coins it
    // loses 6 and keeps 1.
    block->gainRestCount(-2 * price, BreakCause::Tool);
    runAction(Sequence::create(ScaleTo::create(0.02f, 1.03f), ScaleTo::create(0.02f, 1)));
}

// Returns true if the tap used up an eye. A false return leaves the stock as it was.
bool KKPumletScene::_checkEyeEffect(Vec2 position) {
    if (!_isBetweenTheBars(position) || _userInfo->getEyesCount() <= 0) return false;
    _userInfo->virtualGainEyesCount(-1);
    countToolUse();
    _revealNumbers();
    return true;
}

void KKPumletScene::_revealNumbers() {
    // Undoes what setluckyItemAllWhy does, for the blocks now in the grid. Later blocks are not
    // affected.
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) block->setHideNumberEnable(false);
    playSound("se_eye", true);
    Sprite* eye = addSpriteAtFraction(_gridLayer, "zd_djsy_time.png", Anchor::kCentre, 100);
    addSpriteAtFraction(eye, "zd_djsy_eye.png", Anchor::kCentre, 1);
    eye->setCascadeOpacityEnabled(true);
    eye->setScale(0);
    eye->runAction(ScaleTo::create(1, 2));
    // Waiting 0.75 seconds and fading for 0.25 ends together with the one second of growth, and
    // then the picture removes itself.
    eye->runAction(Sequence::create(DelayTime::create(0.75f), FadeOut::create(0.25f), RemoveSelf::create()));
}

bool KKPumletScene::_checkWaterEffect(Vec2 position) {
    if (!_isBetweenTheBars(position) || _userInfo->getWaterCount() <= 0) return false;
    countToolUse();
    _userInfo->virtualGainWaterCount(-1);
    playSound("se_blys", true);
    Animation* splash = publicAnimation("WATERRUN", "baoliyaoshui_%d.png", 0, 17, 0.05f, true);
    playOnce(_role, splash, -(_roleInfo->position + Vec2(5, 26)), 1)->setAnchorPoint(Anchor::kBottomLeft);
    // While balls remain, the tail is made at least as long as both the hand and the rest, so all
    // of them are critical. With none left the effect is passed on as 100 percent.
    if (_restBalls > 0) {
        _criticalTail = std::max(_handBalls, _restBalls);
    } else {
        setluckyItemCriBall(100);
    }
    return true;
}
