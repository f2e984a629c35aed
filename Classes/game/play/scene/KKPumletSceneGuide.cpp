// The story before the first game, and the hints that a player gets once.
#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/guide/GameNoviceGuide.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ItemSelectorCell.h"
#include "game/screens/gold/GoldTimer.h"
#include "ui/buttons/SpriteButton.h"

namespace {

using GuideMode = GameNoviceGuide::NextSceneMode;

constexpr char kPlotSeenKey[] = "StartPlot";
constexpr char kStartHintSeenKey[] = "StartGuide";
constexpr char kReturnHintCheck[] = "CheckReturnAllBallsGuide";
constexpr char kToolWords[] = "TestSp";
constexpr float kPlotFadeSeconds = 2;
constexpr int kPlotZ = 5;
constexpr int kPlotMusicLayer = 299;

// Any value other than 0 counts as seen.
bool wasSeen(const char* key) {
    int seen = 0;
    DataCoder::getInstance()->loadValue(key, &seen);
    return seen != 0;
}

template <typename T>
T* fadeInto(T* node) {
    // Made invisible before the action starts, so the node does not flash up at full strength. It
    // is returned so that the call can wrap the making of the node.
    node->setOpacity(0);
    node->runAction(FadeIn::create(kPlotFadeSeconds));
    return node;
}

void addCryForHelp(Node* cage) {
    Sprite* bubble = addSprite(cage, "g_open_anim_bubble.png", {350, 162});
    bubble->setAnchorPoint(Anchor::kBottomLeft);
    bubble->setScale(0);
    addText(bubble, "plot_hlpe_me", {50, 45}, {.size = 16, .color = Color4B(Colors::kRed), .fitWidth = 84});
    // Waits until the cage has faded in, then pops up within 0.2 seconds.
    bubble->runAction(
        Sequence::create(DelayTime::create(kPlotFadeSeconds), Ease::create(Curve::BackOut, ScaleTo::create(0.2f, 1))));
    // The pulse starts at 2.5 seconds, after the pop has ended at 2.2. Overlapping, the two would
    // both be setting the scale.
    GameUtils::delayCall(cage, kPlotFadeSeconds + 0.5f, [bubble] {
        bubble->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1))));
    });
}

void addCage(Node* demon) {
    Sprite* cage = fadeInto(addSprite(demon, "ads_result_demon_2.png", {177, 90}));
    cage->setAnchorPoint(Anchor::kTop);
    for (const auto& [id, x] : {std::pair(UserInfo::kHelmetRole, 190.f), std::pair(UserInfo::kGemsRole, 390.f)}) {
        SpineRole* captive = ObjectCreater::createRoleByID(id);
        // Lets the opacity of the role reach the parts it is made of, without which the fade would
        // not show on them.
        captive->setCascadeOpacityEnabled(true);
        captive->setPosition(x, 120);
        captive->goFailLoop();
        // Below the cage in z-order, so that the captives are drawn behind its bars.
        cage->addChild(fadeInto(captive), -1);
    }
    addCryForHelp(cage);
}

}  // namespace

// True means that the story is running and will call restartGame() itself when it ends. False
// means that it was seen before and nothing was started.
bool KKPumletScene::startPlot() {
    if (wasSeen(kPlotSeenKey)) return false;
    _playBGM(kPlotMusicLayer);
    // Input is off for the whole story. The callback at its end is what turns it on again here, so
    // that must not be skipped.
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(false);
    // Saved at the start, so a story that is broken off is not told again.
    DataCoder::getInstance()->saveValue(kPlotSeenKey, 1);

    Sprite* demon = fadeInto(addSprite(this, "ads_result_demon_1.png", _visibleSize.at({0.5f, 0.65f}), kPlotZ));
    fadeInto(
        playForever(demon, publicAnimation("DEMONPLOT", "ads_result_demon_wing_%d.png", 1, 2, 0.1f), {157, 130}, -1));
    addCage(demon);
    const auto begin = [this] {
        GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(true);
        restartGame();
    };
    // The demon stays for 5 seconds, counting the fade, and flies off in 3 more. Wings, cage and
    // captives hang on it, so they leave and are removed with it.
    demon->runAction(Sequence::create(DelayTime::create(kPlotFadeSeconds + 3), MoveBy::create(3, {0, 1000}),
                                      CallFunc::create(begin), RemoveSelf::create()));
    return true;
}

// The hint is marked as seen by endGuide() and not here, so one that was never ended comes back
// the next time.
void KKPumletScene::startGuide() {
    if (wasSeen(kStartHintSeenKey)) return;
    _guideShown = true;
    addLayout(_guideHolder, "a_novice_guide")->setPosition(_visibleSize.centre());
}

void KKPumletScene::endGuide() {
    // Only the first call after the hint was shown does anything, so this may be called at any
    // shot or restart.
    if (!std::exchange(_guideShown, false)) return;
    DataCoder::getInstance()->saveValue(kStartHintSeenKey, 1);
    _guideHolder->removeAllChildren();
}

// The tool tutorial: open the bar, take the thunder, strike the lowest row.

void KKPumletScene::_showGuide() {
    hideShotLines();
    _keyPackage.pauseKeyListener();
    // The round and the keys stay held through all the steps, until _endToolGuide() releases them.
    _roundReady = false;
    _toolSelector->hide();
    // A press that is under way would open its window beneath the overlay, out of reach.
    _pauseButton->touchCancel();
    _goldTimer->touchCancel();

    _guide = GameNoviceGuide::create();
    addChild(_guide, 100);
    _guide->showUp();
    _guide->showArrow(_toolButton, GameNoviceGuide::Side::Below);
    Sprite* words = addSprite(_guide, "play_xsyd_jtwz.png", {630, _guide->getShowNode()->getPositionY() - 120});
    words->setAnchorPoint(Anchor::kRight);
    words->setName(kToolWords);

    // One callback for each step the player completes: opening the bar leads to the thunder,
    // taking it to the lowest row, and striking ends the tutorial.
    _guide->addGuideScene([this](GameNoviceGuide*) { _guideToThunder(); });
    _guide->addGuideScene([this](GameNoviceGuide*) { _guideToLowestRow(); });
    _guide->addGuideScene([this](GameNoviceGuide*) { _endToolGuide(); });
}

void KKPumletScene::_guideToThunder() {
    _guide->removeChildByName(kToolWords);
    _guide->disableAllArea();
    // Gives the player one thunder, so the tutorial can be played even with none in stock.
    _userInfo->virtualGainThunderCount(1);
    GameUtils::delayCall(_guide, 0.3f, [this] {
        // The bar must stay open until the thunder is taken, or the arrow would point at a cell
        // that has gone. _guideToLowestRow() undoes this.
        _toolSelector->setDoNotGoHideAuto(true);
        _guide->showArrow(_toolSelector->getCell("Thunder"), GameNoviceGuide::Side::Below);
        _guide->setNextSceneMode(GuideMode::TouchBegins);
    });
}

void KKPumletScene::_guideToLowestRow() {
    _toolSelector->setDoNotGoHideAuto(false);
    // std::ranges::min must not be given an empty list, so a grid that passes checkPerfect() ends
    // the tutorial before the search.
    if (_gridLayer->checkPerfect()) return _endToolGuide();
    const NumberBlock* lowest = std::ranges::min(_gridLayer->getNumberBlocks(), {}, &BaseBlock::getRow);
    // A strip as wide as the design and one block high, in world coordinates like the hand's
    // position below. The whole row will do, since the thunder looks only at the height of the
    // touch.
    const Rect row(_gridLayer->convertToWorldSpace({0, lowest->getBlockBox().getMinY()}),
                   {_designSize.width, lowest->getBlockSize().height});
    _guide->showHand(row, _gridLayer->convertToWorldSpace(lowest->getPosition()));
}

void KKPumletScene::_endToolGuide() {
    _roundReady = true;
    _keyPackage.resumeKeyListener();
    _guide->hideDown();
    // The pointer is cleared as the overlay goes, so the scene does not keep hold of a removed
    // node.
    std::exchange(_guide, nullptr)->removeFromParent();
}

// The hint that some roles can call their balls back.

void KKPumletScene::_openReturnAllBallsGuide() {
    // A check that is still waiting is replaced, so the 5 seconds count from the latest call.
    unschedule(kReturnHintCheck);
    scheduleOnce([this](float dt) { _checkToShowReturnAllBallsGuide(dt); }, 5, kReturnHintCheck);
}

void KKPumletScene::_checkToShowReturnAllBallsGuide(float) {
    const int timesShown = _userInfo->canShowReturnAllBallsGuide();
    // The check runs once per opening. If one of these conditions fails at that moment, the hint
    // is not tried again until _openReturnAllBallsGuide() is next called.
    if (timesShown < 0 || _bufferBall || _flyingBalls.empty() || _returnAllBallsGuide || !_canReturnAllBalls()) return;
    _returnAllBallsGuide = addLayout(_uiLayer, "a_down_guide");
    _returnAllBallsGuide->setNormalizedPosition({0.5f, 0.4f});
    // A negative count rules the hint out. At 0 it stays until something closes it; above 0 it
    // closes by itself after 1.5 seconds.
    if (timesShown > 0) GameUtils::delayCall(this, 1.5f, [this] { _closeReturnAllBallsGuide(); });
}

void KKPumletScene::_closeReturnAllBallsGuide() {
    if (!_returnAllBallsGuide) return;
    // Cleared before the fade begins, so a second call during the fade, such as the delayed one,
    // finds nothing to close.
    std::exchange(_returnAllBallsGuide, nullptr)
        ->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
    unschedule(kReturnHintCheck);
}
