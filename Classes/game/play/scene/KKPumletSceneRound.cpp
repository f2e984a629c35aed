// From the return of the last ball until the player can aim again.
#include <algorithm>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/BlockType.h"
#include "game/model/UserInfo.h"
#include "game/play/feedback/TinyStars.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/BaseBlock.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "services/EventTracker.h"
#include "ui/text/NumberAtlas.h"
#include "ui/time/TimeController.h"

namespace {

// Carries the game from one volley to the next. startNewRound, which a perfect clear delays until
// its coins have dropped, settles the size of the volley, moves the grid down and loads the hand.
// _afterMoveDownCall then ends the game, asks for an extra row or runs the pending lucky effects,
// and only the last way leads to _afterMoveDownCallStep2, where the round becomes ready and is
// saved. The pending counters shared by these steps are mostly taken with std::exchange, so that
// each bonus is used up once.
constexpr float kPerfectBannerSeconds = 2.15f;
constexpr float kCoinDropSeconds = 0.3f;
constexpr int kShortestCutAimLine = 330;
constexpr int kLayersBetweenAdLoads = 10;
constexpr int kLayersBetweenDayChecks = 7;
constexpr char kToolGuideShownKey[] = "HAS_SHOWED_GUIDE";

/// When the coin for the broken block of this index begins to drop.
float coinDelay(int index) {
    // The first coin starts after 0.3 seconds and the fourth, with index 3, after 0.6.
    return 0.3f + 0.1f * static_cast<float>(index);
}

}  // namespace

// Puts a coin in each cell of _brokenCells. The list has to be read here, since _prepareVolley
// empties it when the next round starts.
void KKPumletScene::_onPerfectCall() {
    ++_perfectCount;
    _showPerfectBanner();

    int coins = 0;
    for (const Vec2 cell : _brokenCells) {
        const Vec2 position = _gridLayer->convertGridPosToLayerPos(cell, {1, 1});
        BaseBlock* coin = ObjectCreater::createBlockByType(ITEM_GOLD, position, 0);
        _gridLayer->addBlock(coin, cell);
        _timeController->pushBackNode(coin);
        coin->setScale(2);
        coin->setOpacity(0);
        coin->runAction(
            Sequence::create(DelayTime::create(coinDelay(coins++)),
                             Spawn::create(ScaleTo::create(kCoinDropSeconds, 1), FadeIn::create(kCoinDropSeconds))));
    }
    // The banner sets the pace for up to 16 coins, whose last one lands at 2.1 seconds. With 17
    // the coins need 0.3 + 1.6 + 0.3 = 2.2 seconds and the round waits for them. Without coins the
    // banner's time holds.
    const float seconds = std::max(kPerfectBannerSeconds, coinDelay(coins - 1) + kCoinDropSeconds);
    GameUtils::delayCall(this, seconds, [this] { startNewRound(); });
}

void KKPumletScene::_showPerfectBanner() {
    playSound("dyy_wmxc");
    Sprite* banner = addSpriteAtFraction(_uiLayer, "play_perfect_ch.png", Anchor::kCentre, -1);
    _timeController->pushBackNode(banner);
    banner->setCascadeOpacityEnabled(true);
    banner->setScale(3);
    banner->runAction(Sequence::create(ScaleTo::create(0.2f, 1.5f),
                                       Ease::create(Curve::ElasticOut, ScaleTo::create(0.4f, 1)), DelayTime::create(1),
                                       FadeOut::create(0.5f), RemoveSelf::create()));

    Sprite* light = addSpriteAtFraction(banner, "play_perfect_light.png", Anchor::kCentre, -2);
    light->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    Node* stars = TinyStars::create(10, banner->getContentSize() / 2, "play_perfect_star.png");
    stars->setNormalizedPosition({0.5f, 0.55f});
    banner->addChild(stars, 1);
}

// The order matters: _prepareVolley must set _roundBalls before the critical share is worked out,
// and the hand must have its new place before it is loaded.
void KKPumletScene::startNewRound() {
    clearShootingBalls();
    _prepareVolley();
    const int percent = std::exchange(_extraCriticalPercent, 0);
    // The percentage counts for one round and never brings the tail below the role's own. For 10
    // balls, 25 percent gives 25 * 11 / 100 = 2, and 100 percent gives 11, which covers the whole
    // volley.
    _criticalTail = std::max(_roleInfo->skill->criticalBall, percent * (_roundBalls + 1) / 100);
    if (getLevel() > 0) setluckyItemHalfBlock(_roleInfo->skill->halfBrick);
    _handPos = _nextHandPos;
    setRolePosition(_handPos.x, false);

    _rowsLeft = _moveGridDown();
    if (_isEndless()) {
        _checkToUpdateComboHit();
        stopCheckAndShowWarningLevel();
        _extraRowsPending += _extraRowsAt(getLevel());
    }
    _loadHand();

    _role->doGetAim();
    // _rowsLeft comes from the move above, so the role's mood fits the grid as it now stands.
    _role->goAimLoop(_rowsLeft <= kWorryingRows);
    if (_isEndless()) {
        _checkToShowLevelWarning(false);
        if (_rowsLeft == kWorryingRows) _role->showBubble();
    }
}

void KKPumletScene::_prepareVolley() {
    // Additions and cuts last one round and leave _handBalls alone. A hand of 10 with 5 to add and
    // 3 to cut fires 12; a cut of 20 would still leave 1 ball.
    _roundBalls = std::max(1, _handBalls + std::exchange(_ballsToAdd, 0) - std::exchange(_ballsToCut, 0));
    _ballsToCreate = _restBalls = _roundBalls;
    _returnedBalls = 0;
    _hits = 0;
    _scatterGuardTime = 0;
    _brokenCells.clear();
    _brokenByTool = false;
    _firstBackPending = true;
    _roundReady = false;
    stopAutoShot();
}

// Returns the rows left before the game is over. The record is raised and reported in endless mode
// only.
int KKPumletScene::_moveGridDown() {
    const int rowsLeft = _gridLayer->createRowAndMoveDown();
    if (_isEndless() && getLevel() > _userInfo->getMaxLevel()) {
        _userInfo->setMaxLevel(getLevel());
        EventTracker::getInstance()->trackPlayerLevel(getLevel());
    }
    _refreshLevelLabel();
    _refreshMaxLevelLabel();
    return rowsLeft;
}

void KKPumletScene::_loadHand() {
    _createBufferBall(true);
    _checkToChangeBall();
    _fitHandToBall();
}

void KKPumletScene::_checkToChangeBall() {
    // A lent ball stays for one round: the request is cleared here, so the next round finds
    // kNoBall and falls back on _selectedBallId.
    const int forced = std::exchange(_nextBallId, kNoBall);
    const int wanted = forced >= 1 ? forced : _selectedBallId;
    // _ballId takes the new id in any case, but the ball in the hand is replaced only if the id
    // differs.
    if (std::exchange(_ballId, wanted) != wanted) _replaceBufferBall();
}

int KKPumletScene::_extraRowsAt(int level) const {
    const LevelSetting* setting = _gridLayer->getLevelSettingByLevel(level);
    // With a period of 10 and 2 extra rows, layer 20 yields 2 and layer 21 none. The test for a
    // positive period also guards the remainder against a division by zero.
    return setting->extraRowsPeriod > 0 && level % setting->extraRowsPeriod == 0 ? setting->extraRows : 0;
}

void KKPumletScene::_afterMoveDownCall() {
    // The grid moves on under a window, but what follows may open another: the revive offer, a chest, the tutorial.
    _moveEndHeld = _frozen;
    if (_moveEndHeld) return;

    _superGravity = _randomEject = false;
    // Comes before the check for the end, so a layer that ends the game still counts as reached.
    _onLayerReached();
    if (_gridLayer->isGameOver()) {
        _extraRowsPending = 0;
        return _isEndless() ? gameOverEndlessMode() : onStageFailed();
    }
    if (_isEndless()) {
        // The layer a game was started from is not celebrated, as the player did not climb to it.
        if (getLevel() % kLayersInAFloor == 0 && getLevel() != _chosenStartLevel) _celebrateFloor();
        // Returns early, so the round is neither made ready nor saved while rows are still owed.
        if (_extraRowsPending > 0) return _addExtraRow();
        startCheckAndShowWarningLevel();
        if (_tryPlayPending) GameUtils::delayCall(this, 0.4f, [this] { popUpTryPlayWindow(); });
    }
    _runPendingLuckyEffect();
}

void KKPumletScene::_onLayerReached() {
    if (getLevel() == 50) EventTracker::getInstance()->trackEvent("Reach_Layer_50");
    if (getLevel() % kLayersBetweenAdLoads == 0) _loadAds();
    if (!_isEndless()) return;

    const int cut = _gridLayer->getLevelSetting()->aimLineCut;
    // A line of 330 or less is left as it is, which stops the cuts from going on without end.
    if (cut > 0 && _aimLineLength > kShortestCutAimLine) gainluckyItemExtraAimLine(-cut);
    _playBGM(kCurrentLayer);
    _checkToChangeBG(false);
}

void KKPumletScene::_celebrateFloor() {
    playSound("dyy_lctp");
    Sprite* banner = addSprite(_uiLayer, "play_floor_ch.png", _visibleSize.centre() - _layerOffset, kNoticeZ);
    banner->setName("FloorBanner");
    banner->setCascadeOpacityEnabled(true);
    addNumber(banner, std::to_string(getLevel()), "number_g_%c.png", {banner->getContentSize().width / 2, 90});
    banner->setScale(0);
    banner->runAction(Sequence::create(Ease::create(Curve::ElasticOut, ScaleTo::create(0.8f, 1)), DelayTime::create(2),
                                       Spawn::create(FadeOut::create(0.5f), ScaleTo::create(0.5f, 2)),
                                       RemoveSelf::create()));
}

void KKPumletScene::_addExtraRow() {
    // The row about to come may owe extra rows of its own. They are added before this one is taken
    // off the count.
    _extraRowsPending += _extraRowsAt(getLevel() + 1);
    GameUtils::delayCall(this, 0.3f, [this] {
        _moveGridDown();
        --_extraRowsPending;
    });
}

// Each effect sets its own count to zero and calls back here, so doubling runs first, then
// halving, and then the round goes on. An effect that left its count standing would loop for ever.
void KKPumletScene::_runPendingLuckyEffect() {
    if (_luckyDoubleBlockPending > 0) {
        effectLuckyItemDoubleBlock();
    } else if (_luckyHalfBlockPending > 0) {
        effectLuckyItemHalfBlock();
    } else {
        _afterMoveDownCallStep2();
    }
}

void KKPumletScene::_afterMoveDownCallStep2() {
    _userInfo->saveVirtualItem();
    if (getLevel() % kLayersBetweenDayChecks == 0) _refreshServerDay();
    _roundReady = true;
    // Asked before saving, but acted on only after it, so a chest round is saved like the others.
    const bool chestRound = _checkChestRound();
    _saveGame();
    _turnGold = {};
    // The tutorial and the chest both take over the input, so the tutorial waits for another turn.
    if (chestRound) return;

    UserDefault* settings = UserDefault::getInstance();
    // Shown once, in endless mode, when 3 or 4 rows are left. The key is set before the guide
    // opens.
    if (_isEndless() && (_rowsLeft == 3 || _rowsLeft == 4) && !settings->getBoolForKey(kToolGuideShownKey, false)) {
        settings->setBoolForKey(kToolGuideShownKey, true);
        _showGuide();
    }
}
