// Touches in the play field, and the aim line. The line is not computed: a copy of the ball is shot through a second
// world that holds only the walls, so that the line bounces exactly as a ball of that shape will.
#include <box2d/box2d.h>

#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/objects/Collision.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/scene/ShotLines.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ThunderBolt.h"

namespace {

// Angles are taken at the hand, in radians, growing from the right-hand horizontal towards the
// left.
constexpr float kLowestAngle = 0.17453292f;  // 10 degrees
constexpr float kHighestAngle = 2.9670596f;  // 170 degrees
// In radians. A finger that has turned less than this since the last move leaves the line alone,
// as a redraw costs a whole run of the prediction.
constexpr float kLeastTurn = 0.0001f;
constexpr float kSwipeLength = 300;

constexpr int kAimZ = 4;
/// The dots begin beyond the arrow.
constexpr float kArrowLength = 160;
/// A step carries the prediction ball 80 pixels, so this is far more than its longest way back to the floor.
constexpr int kMostPredictionSteps = 1000;
// How many waiting corners may join the line after one step of the virtual world. The rest stay in
// _aimPoints for the next step.
constexpr int kCornersPerStep = 3;
// Half the side of the square round the hand within which the first contact counts as the start
// and not as a corner.
constexpr float kAtHandDistance = 10;

// Both ends are excluded. An angle of 1.57 passes and 3.0 (about 172 degrees) fails, as does a
// negative angle, which belongs to a touch below the hand.
bool isAllowed(float angle) {
    return angle > kLowestAngle && angle < kHighestAngle;
}

}  // namespace

// A touch goes first to a waiting tool, then to a selected bar item, and only then to the aim.
// True is returned only when an aim begins, so the moves and the end of a touch spent on a tool or
// an item do not reach the aim.
bool KKPumletScene::_onTouchBegan(Touch* touch, Event* event) {
    if (_paused || !_playEnabled) return false;

    const Vec2 position = touch->getLocation() - _layerOffset;
    if (_applyWaitingTool(position) || _applySelectedBarItem(position)) {
        event->stopPropagation();
        return false;
    }
    const float margin = GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;
    // The margin is kept at both the bottom and the top. _aiming turns away a second finger while
    // the first one aims.
    if (!canAim() || _aiming || position.y < margin || position.y > _designSize.height - margin) return false;

    _startAim(position);
    return true;
}

bool KKPumletScene::_applyWaitingTool(Vec2 position) {
    if (!_toolSelector) return false;
    // Which tool is waiting is settled before stopAll() runs, so the choice below does not hang on
    // what stopping does to the flags and cells. If several wait at once, the order is hammer,
    // eye, thunder, water.
    const bool hammer = _goldHammerActive;
    const bool eye = _eagleEyeActive;
    const bool thunder = _toolSelector->isCellStarted("Thunder");
    if (!hammer && !eye && !thunder && !_toolSelector->isCellStarted("Water")) return false;

    _toolSelector->stopAll();
    if (hammer) {
        _checkHammerHit(position);
    } else if (eye) {
        _checkEyeEffect(position);
    } else if (thunder) {
        ThunderBolt::checkToStart(position.y);
    } else {
        _checkWaterEffect(position);
    }
    return true;
}

// True means that the touch is used up, even if the item did nothing with it, as with rush time
// while _rushTimeActive is false. No aim starts while an item is selected.
bool KKPumletScene::_applySelectedBarItem(Vec2 position) {
    if (!_itemBar->getSelectState()) return false;

    switch (const auto type = _itemBar->getSelectType()) {
        case kChestRushTime:
            if (_rushTimeActive) _touchRushTime(position);
            break;
        case kChestGoldBlock:
            _checkChangeBrick(position);
            break;
        case kChestRowHit:
        case kChestColumnHit:
        case kChestScatter:
            _checkAddItem(type, position);
            break;
        default:
            break;
    }
    return true;
}

// The item bar stays locked until _onTouchCancel(), through which a normal end passes too.
void KKPumletScene::_startAim(Vec2 position) {
    _itemBar->lockUI();
    _aiming = true;
    _aimCancelled = false;
    // The finger's own angle is kept, even one outside the range, because _onTouchMoved() compares
    // it with the next finger angle and not with the angle of the shot.
    _lastAimAngle = (position - _handPos).getAngle();

    // A touch out of range is bent to the nearer limit: 5 degrees becomes 10, 175 becomes 170, and
    // -120, below the hand and to its left, becomes 170 as well.
    const bool toTheLeft = std::abs(_lastAimAngle) > kPi / 2;
    const Vec2 flattest = _handPos + Vec2::forAngle(toTheLeft ? kHighestAngle : kLowestAngle);
    setShotPos(isAllowed(_lastAimAngle) ? position : flattest);
    showShotLines();
}

void KKPumletScene::_onTouchMoved(Touch* touch, Event*) {
    const Vec2 position = touch->getLocation() - _layerOffset;
    // Worked out anew on each move, so a finger drawn below the margin calls the shot off and one
    // that comes back up takes it up again.
    _aimCancelled = !_playEnabled || position.y < GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;
    if (_aimCancelled) return hideShotLines();

    const float angle = (position - _handPos).getAngle();
    if (std::abs(angle - _lastAimAngle) < kLeastTurn) return;
    _lastAimAngle = angle;
    // Out of range, _shotPos stays as it was, so the shot keeps the last allowed direction.
    if (!isAllowed(angle)) return;
    setShotPos(position);
    showShotLines();
}

// The clean-up of _onTouchCancel() comes first, so the line, the lock of the bar and _aiming are
// gone whether or not a shot follows.
void KKPumletScene::_onTouchEnd(Touch* touch, Event* event) {
    _onTouchCancel(touch, event);
    // A window may have opened under the finger.
    if (!_aimCancelled && canAim()) startAutoShot();
}

void KKPumletScene::_onTouchCancel(Touch*, Event*) {
    hideShotLines();
    _itemBar->unlockUI();
    _aiming = false;
}

bool KKPumletScene::_canReturnAllBalls() const {
    return _shooting && _playEnabled && _roundReady && !_paused && !_aiming;
}

bool KKPumletScene::_onTouchBeganForReturnBalls(Touch* touch, Event*) {
    if (!_canReturnAllBalls()) return false;
    _swipeStart = touch->getLocation();
    return true;
}

// The state is asked again on each move, since it may have changed after the finger went down. A
// swipe from y = 900 calls the balls back once the finger is below 600.
void KKPumletScene::_onTouchMovedForReturnBalls(Touch* touch, Event*) {
    if (_canReturnAllBalls() && _swipeStart.y - touch->getLocation().y > kSwipeLength) _returnAllBalls();
}

// Draws the whole line within one call. The virtual ball is put back in the hand and shot, the
// virtual world is stepped, contacts queue their points through _onVirtualBallContact(), and the
// queue is turned into dots until the length is used up or the ball is down.
void KKPumletScene::showShotLines() {
    _createVirtualWorld();
    // The arrow and the line are made together here and dropped together by hideShotLines(), so
    // testing one of them is enough.
    if (!_shotLines) {
        _aimArrow = addSprite(_objectLayer, "play_arrow.png", _handPos, kAimZ);
        _aimArrow->setAnchorPoint(Anchor::kBottom);
        _shotLines = createRef<ShotLines>();
        _objectLayer->addChild(_shotLines, kAimZ);
    }
    const Vec2 direction = (_shotPos - _handPos).getNormalized();
    // Turns a direction measured from the right-hand horizontal into a rotation measured from
    // upright: 90 degrees gives 0, 30 gives 60.
    _aimArrow->setRotation(90 - toDegrees(direction.getAngle()));
    _aimRemaining = static_cast<float>(_aimLineLength);
    _shotLines->hideLines();
    // This point only sets where the line starts. The length that addPoint() returns is not taken
    // off _aimRemaining here, unlike for the corners.
    _shotLines->addPoint(_handPos + direction * kArrowLength, _aimRemaining);

    _createVirtualBall();
    _aimPoints.clear();
    _shotLinesShown = true;
    _virtualBallAtStart = true;
    for (int step = 0; step < kMostPredictionSteps && _aimRemaining >= ShotLine::kDotSpacing; ++step) {
        _virtualWorld->Step(1, 1, 1);
        _dealWithAimLinesPointsQueue();
        // The exact comparison works because the speed is set to zero outright, at the bottom wall
        // or when the line is full. Corners may still be waiting then: with five in the queue,
        // three are drawn in this step and two in the next.
        const bool backOnTheFloor = _virtualBall->getB2Body()->GetLinearVelocity() == b2Vec2_zero;
        if (backOnTheFloor && _aimPoints.empty()) break;
    }
}

// Both pointers are cleared as the nodes go, so a second call changes nothing more and the next
// showShotLines() builds them anew.
void KKPumletScene::hideShotLines() {
    _shotLinesShown = false;
    if (!_shotLines) return;
    std::exchange(_aimArrow, nullptr)->removeFromParent();
    std::exchange(_shotLines, nullptr)->removeFromParent();
}

void KKPumletScene::_createVirtualWorld() {
    if (_virtualWorld) return;
    _virtualLayer = Node::create();
    addChild(_virtualLayer, -1);
    _virtualWorld = _createWorld();

    // New objects put their bodies into the default world, so it is switched only while the walls
    // are made. Without the switch back, later objects of the play field would end up in the
    // virtual world.
    BaseObject::setDefaultB2World(_virtualWorld.get(), nullptr);
    BaseObject* walls = _createWalls();
    BaseObject::setDefaultB2World(_world.get(), _worldEdge->getB2Body());
    _virtualLayer->addChild(walls);

    // The long step slows the ball so much that Box2D would take a flat bounce for a slide along the wall.
    for (b2Fixture* wall = walls->getB2Body()->GetFixtureList(); wall; wall = wall->GetNext()) {
        wall->SetRestitutionThreshold(0);
    }
}

void KKPumletScene::_createVirtualBall() {
    if (_virtualBall) {
        // The ball is reused from one prediction to the next, so what is left of the last flight
        // has to go before it is shot again.
        _virtualBall->getB2Body()->SetLinearVelocity(b2Vec2_zero);
        _virtualBall->setBodyPosition(_handPos);
        _virtualBall->setInHand(true);
    } else {
        BaseObject::setDefaultB2World(_virtualWorld.get(), nullptr);
        _virtualBall = ObjectCreater::createBallByID(_ballId, _handPos);
        BaseObject::setDefaultB2World(_world.get(), _worldEdge->getB2Body());
        _virtualBall->setVirtualBallEnabled(true);
        _virtualLayer->addChild(_virtualBall);
    }
    _virtualBall->shotBall(_shotPos - _handPos);
}

// _createVirtualBall() reads _ballId only when there is no virtual ball, so the old one must be
// destroyed for a different ball to show in the line.
void KKPumletScene::_destroyVirtualBall() {
    if (_virtualBall) std::exchange(_virtualBall, nullptr)->destroyBall();
}

void KKPumletScene::_onVirtualBallContact(b2Fixture* wall) {
    b2Body* body = _virtualBall->getB2Body();
    const Vec2 point = BaseObject::toPixels(body->GetPosition());
    const Vec2 fromHand = point - _handPos;
    const bool atHand = std::abs(fromHand.x) < kAtHandDistance && std::abs(fromHand.y) < kAtHandDistance;
    // The flag falls at the first contact wherever that is, so at most one point per shot is
    // dropped. A first contact 3 pixels across and 8 up from the hand is left out; the same place
    // touched later is a corner.
    if (!std::exchange(_virtualBallAtStart, false) || !atHand) _aimPoints.push_back(point);
    // The flight ends at the floor, and showShotLines() recognises the end by this zero speed.
    if (wall->GetFilterData().categoryBits == Collision::kBottomWall) body->SetLinearVelocity(b2Vec2_zero);
}

void KKPumletScene::_dealWithAimLinesPointsQueue() {
    for (int i = 0; i < kCornersPerStep && !_aimPoints.empty(); ++i) {
        _addPointToShotLine(_aimPoints.front());
        _aimPoints.pop_front();
    }
}

void KKPumletScene::_addPointToShotLine(Vec2 point) {
    // Corners that arrive after the line is hidden or full are dropped, as less than one dot
    // spacing has no room for another dot.
    if (!_shotLinesShown || _aimRemaining < ShotLine::kDotSpacing) return;
    _aimRemaining -= _shotLines->addPoint(point, _aimRemaining);
    if (_aimRemaining < ShotLine::kDotSpacing) _virtualBall->getB2Body()->SetLinearVelocity(b2Vec2_zero);
}
