// A volley, from the release of the aim until the last ball is back in the hand.
#include <box2d/box2d.h>

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/base/Random.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/feedback/HitComboUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/Collision.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/gold/GoldTimer.h"
#include "services/EventTracker.h"

namespace {

constexpr char kShootingSchedule[] = "ShotHandBalls";
/// One in three of these balls is critical.
constexpr int kCriticalBall = 119;
/// Under super gravity one hit in so many brings the ball down.
constexpr int kSuperGravityOdds = 5;

// Rotates the velocity by a random angle from the full circle; a rotation leaves the length alone,
// so the ball keeps its speed.
void turnAtRandom(b2Body* body) {
    const b2Rot turn(Random::between(-kPi, kPi));
    body->SetLinearVelocity(b2Mul(turn, body->GetLinearVelocity()));
}

}  // namespace

// Does nothing while a volley is running, or when the role or the ball in the hand is missing. The
// direction runs from that ball to _shotPos and is saved before the launch; each ball of the
// volley gets the same one.
void KKPumletScene::startAutoShot() {
    if (_shooting || !_role || !_bufferBall) return;
    endGuide();
    _shotDirection = _shotPos - _bufferBall->getPosition();
    _userInfo->saveShotDirection(_shotDirection);
    _userInfo->setToHomePageType(HomePageType::InPlay);
    _launchVolley();
}

void KKPumletScene::_launchVolley() {
    _itemBar->hideDown();
    _checkToUpdateComboHit();
    _role->doAimShot();
    _role->goShotLoop();
    _firstBackPending = true;
    _shooting = true;
    // Both clocks restart together, so the first ball also waits one full interval before it
    // leaves.
    _volleyTime = _lastShotTime = 0;
    schedule([this](float dt) { _shotHandBalls(dt); }, kShootingSchedule);
}

void KKPumletScene::stopAutoShot() {
    _shooting = false;
    unschedule(kShootingSchedule);
    GameUtils::delayCall(this, 0.2f, [this] {
        _itemBar->showUp();
        _hitComboUI->goHide();
    });
}

// Runs on each tick of the schedule and shoots at most one ball. The wait is measured from the
// tick of the last shot, so time over the interval is not carried on: with an interval of 0.1 and
// ticks of 0.016, a ball leaves at 0.112 and the next is due from 0.212.
void KKPumletScene::_shotHandBalls(float dt) {
    if (!_bufferBall) {
        // The hand is empty, so the shooting ends. The role goes back to aiming only if no ball
        // has been counted back yet.
        if (_returnedBalls == 0) {
            _role->doShotAim();
            _role->goAimLoop(false);
        }
        return unschedule(kShootingSchedule);
    }
    _volleyTime += dt;
    if (_volleyTime - _lastShotTime < _bufferBall->getInterval()) return;
    _lastShotTime = _volleyTime;

    // Empties the hand first. If no ball is left to create it stays null, and the next tick ends
    // the schedule.
    BaseBall* ball = std::exchange(_bufferBall, nullptr);
    ball->shotBall(_shotDirection);
    // Has to come before _restBalls is lowered: _drawCritical expects this ball to be still
    // counted.
    ball->setCriBall(_drawCritical());
    _flyingBalls.push_back(ball);
    --_restBalls;
    _refreshRestBallsLabel(false);
    if (_ballsToCreate > 0) {
        _createBufferBall(false);
    } else {
        _openReturnAllBallsGuide();
    }
}

// With a _criticalTail of 3, the balls drawn while _restBalls is 3, 2 and 1 are critical for
// certain. Otherwise the ball's chance and the role's percentage are drawn apart, and either is
// enough: one in three together with a rate of 30 gives 1 - 2/3 * 0.7, about 53 percent.
bool KKPumletScene::_drawCritical() const {
    if (_restBalls <= _criticalTail) return true;
    const int rate = _roleInfo->skill->criticalRate;
    const bool byBall = _ballId == kCriticalBall && Random::between(0, 2) == 0;
    const bool byRole = rate > 0 && Random::between(1, 100) <= rate;
    return byBall || byRole;
}

BaseBall* KKPumletScene::_addBall(Vec2 position) {
    BaseBall* ball = ObjectCreater::createBallByID(_ballId, position);
    _objectLayer->addChild(ball, kBallZ);
    return ball;
}

// Takes one from the balls still to create, whether the ball is new or the spare that
// _countReturnBall laid out. The caller checks that the count is above zero.
void KKPumletScene::_createBufferBall(bool useSpare) {
    --_ballsToCreate;
    _bufferBall = useSpare && _spareBall ? std::exchange(_spareBall, nullptr) : _addBall(_handPos);
}

// Swaps the ball in the hand for one of the current _ballId. _ballsToCreate stays as it is, since
// the new ball takes the place of one already counted.
void KKPumletScene::_replaceBufferBall() {
    if (_bufferBall) _bufferBall->destroyBall();
    _bufferBall = _addBall(_handPos);
    _destroyVirtualBall();
    _fitHandToBall();
}

// Needs a ball in the hand, as the height follows from its radius. Both hand positions are set, so
// that balls of this volley return to the same height.
void KKPumletScene::_fitHandToBall() {
    // One pixel clear of the floor, which would catch the ball as it leaves.
    _handPos.y = _nextHandPos.y = GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM + _bufferBall->getRadius() + 1;
    _bufferBall->setBodyPosition(_handPos);
    _refreshRestBallsLabel(true);
}

void KKPumletScene::clearShootingBalls() {
    // The list is emptied before the loop, which walks over the old contents. Nothing called from
    // here can upset the iteration by changing _flyingBalls.
    for (BaseBall* ball : std::exchange(_flyingBalls, {})) {
        ball->destroyBodyNaturally();
        ball->removeFromParentNaturally();
    }
}

int KKPumletScene::_ballsExtraCallback(BaseBall* ball, b2Fixture* other) {
    const b2Filter& filter = other->GetFilterData();
    // Tested first, so that a virtual ball never gets as far as returnBall.
    if (ball->isVirtualBall()) {
        _onVirtualBallContact(other);
    } else if (filter.categoryBits == Collision::kBottomWall) {
        returnBall(ball, false);
        return 0;
    } else if (filter.maskBits == Collision::kNumberBlockMask) {
        if (_superGravity && Random::between(1, kSuperGravityOdds) == 1) returnBall(ball, true);
        if (_randomEject) turnAtRandom(ball->getB2Body());
    }
    return 1;
}

// Hits count for the whole volley, and the combo is the whole number of hits per ball: with 10
// balls, the 25th hit gives 2. _roundBalls must not be zero. A boom ball leaves before the count,
// so its hits add to neither record.
void KKPumletScene::_onBlockHitByBall(BaseBlock* block) {
    if (_ballId == kBoomBall) return _contactBoomBall(block->getPosition());

    const int hitsPerBall = ++_hits / _roundBalls;
    if (_hitComboUI->isShown()) _hitComboUI->setCombo(hitsPerBall, _hits);
    _bestHits = std::max(_bestHits, _hits);
    _bestHitCombo = std::max(_bestHitCombo, hitsPerBall);
}

// The cause decides what a broken block is worth. Only those broken by a ball feed the combo,
// while one broken by a tool sets _brokenByTool, which bars the perfect call in _countReturnBall.
// The row and the stage are checked whatever the cause.
void KKPumletScene::_onNumberBlockCutToZeroExtraCall(BaseBlock* block, BreakCause cause) {
    const Vec2 cell = block->getPositionForGrid();
    if (cause == BreakCause::Ball) {
        _brokenCells.push_back(cell);
        _checkCombo(static_cast<int>(_brokenCells.size()));
    } else if (cause == BreakCause::Tool) {
        _brokenByTool = true;
    }
    if (_gridLayer->checkOneRowClean(static_cast<int>(cell.y))) ++_userInfo->getTaskRecord()[TaskCounter::RowsCleared];
    _checkStageSuccess();
}

void KKPumletScene::_checkStageSuccess() {
    if (!_isEndless() && _gridLayer->checkPerfect() && _userInfo->getRestLayersInStageMode() == 0) onStageSuccess();
}

void KKPumletScene::_onBallsVerticalSpeedMinCall(BaseBall* ball) {
    if (_bufferBall || _scatterGuardTime > 0 || !_playEnabled) return;
    // Any value above zero marks the guard as running. It is kept tiny because _updateScatterGuard
    // counts the time up from here, and until it drops back to zero no further scatter is added.
    _scatterGuardTime = 0.0001f;
    _gridLayer->addScatterInBallRow(ball);
}

void KKPumletScene::_updateScatterGuard(float dt) {
    // The guard stands still while a ball is in the hand.
    if (_bufferBall || _scatterGuardTime <= 0) return;
    const bool over = _scatterGuardTime > GlobalSetting::GS_DURATION_AFTER_SCATTER_BALL_OCCUR;
    _scatterGuardTime = over ? 0 : _scatterGuardTime + dt;
}

// A ball that is not in _flyingBalls is ignored, so a second call for the same ball has no effect.
// The first one back fixes the hand's next place, which must happen before goToHand uses it. While
// that first return is pending, a boom ball goes to _contactBoomBall instead and is not taken off
// the list here.
void KKPumletScene::returnBall(BaseBall* ball, bool animated) {
    if (std::ranges::find(_flyingBalls, ball) == _flyingBalls.end()) return;
    if (_firstBackPending) {
        if (ball->getType() == kBoomBall) return _contactBoomBall(ball->getPosition());
        _takeNextHandFrom(ball);
    }
    std::erase(_flyingBalls, ball);
    ball->goToHand(_nextHandPos, animated);
    if (_flyingBalls.empty() && _returnAllBallsGuide) _closeReturnAllBallsGuide();
}

void KKPumletScene::_takeNextHandFrom(const BaseBall* ball) {
    _firstBackPending = false;
    _nextHandPos.x = ball->getPositionX();
    // A ball that slipped through a wall must not take the hand out with it.
    if (_nextHandPos.x < 0) _nextHandPos.x = ball->getRadius();
    // With a width of 640 and a radius of 12, a ball at 650 puts the hand at 628.
    if (_nextHandPos.x > _designSize.width) _nextHandPos.x = _designSize.width - ball->getRadius();
    setRolePosition(_nextHandPos.x, false);
    _keepItemBarClearOfHand();
}

void KKPumletScene::_keepItemBarClearOfHand() {
    // The middle is cut to a whole number: with a width of 375 it is 187, and a hand at 187
    // already counts as right of it.
    _itemBar->changeDirection(_nextHandPos.x >= std::trunc(_visibleSize.width / 2));
}

// The first ball counted back also creates the spare one at the next hand position, which is why
// the test comes before the increment. The round ends when all _roundBalls are counted.
void KKPumletScene::_countReturnBall() {
    if (_returnedBalls == 0) _spareBall = _addBall(_nextHandPos);
    if (++_returnedBalls < _roundBalls) return;

    if (_gridLayer->checkPerfect() && !_brokenByTool) {
        _onPerfectCall();
    } else {
        startNewRound();
    }
}

void KKPumletScene::_returnAllBalls() {
    if (_roleInfo->id < UserInfo::kHelmetRole || _flyingBalls.empty()) return;
    // Loops over a copy, because returnBall erases from _flyingBalls.
    for (BaseBall* ball : std::vector(_flyingBalls)) returnBall(ball, true);
    _userInfo->breakShowReturnAllBallsGuide();
    EventTracker::getInstance()->trackEvent("BallFall", _roleInfo->id);
    _role->goReturnBallAnim();
}

// Only income is multiplied. With the timer started and a goldMulti of 2, an amount of 3 becomes
// 12, and 12 is returned. A negative amount is a price: it passes unchanged and leaves _gameGold
// alone.
int KKPumletScene::gainGold(int amount) {
    if (amount > 0) {
        amount *= (_goldTimer->isTimerStarted() ? 2 : 1) * _roleInfo->skill->goldMulti;
        _gameGold += amount;
    }
    _goldTimer->refreshGoldLabel(getVirtualGold() += amount);
    return amount;
}
