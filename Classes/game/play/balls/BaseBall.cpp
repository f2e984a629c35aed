/*
 * Runs a ball's life from the hand, through flight, and back. A shot gives the body its velocity
 * and makes it collide; from then on a scheduled check keeps up its speed, frees it when it is
 * stuck, and asks the game scene to return it once it leaves the field. The return hides the body
 * from collisions, glides the node to the hand, and then tells the listener before the ball is
 * removed. The inHand and goingToHand flags keep the check and a second return from interfering.
 */
#include "game/play/balls/BaseBall.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "ui/media/AnimLoader.h"

namespace {

constexpr char kSpeedSchedule[] = "UpdateSpeed";
constexpr int kCriticalTag = 97;
constexpr float kLeastSidewaysSpeed = 3;
constexpr float kNudgeSpeed = 10;
constexpr float kDropSpeed = 800;
constexpr float kHighestY = 1920;

}  // namespace

BaseBall* BaseBall::create(const b2FixtureDef* fixture, Vec2 position) {
    return createRef<BaseBall>(fixture, position);
}

bool BaseBall::init(const b2FixtureDef* fixture, Vec2 position) {
    if (!_initAt(position, b2_dynamicBody, fixture)) return false;
    objectClass = ObjectClass::Ball;
    setName("Ball");
    setSpeedLimit(900);
    graph = addSprite(this, "", {});
    // The check runs every 0.3 seconds, so the stuck times grow in steps of about that size.
    schedule([this](float dt) { updateSpeed(dt); }, 0.3f, kSpeedSchedule);
    return true;
}

b2FixtureDef BaseBall::ballFixture(const b2Shape* shape, float density) {
    b2FixtureDef fixture = bouncyFixture(shape, Collision::kBall, Collision::kBallMask, Collision::kBallGroup);
    fixture.density = density;
    return fixture;
}

void BaseBall::_takeOn(const BallInfo& info, int pixelRadius) {
    ballClass = static_cast<BallClass>(info.ballClass);
    radius = static_cast<float>(pixelRadius);
    setType(info.id);
    setAllowRotation(info.allowRotate);
    // The picture comes first, because it sets the content size by which the light and the shadow
    // are placed.
    loadGraph(info.res);
    loadLight(info.resLight);
    addShadow(info.resShadow, -10, -10);
    setBodyHide(true);
    criticalAnimation = info.resCri;
    // Registers the flicker under its name, by which setCriBall looks it up later.
    publicAnimation(criticalAnimation, {info.res, info.resCri}, 0.05f);
}

// Looks

void BaseBall::loadGraph(const std::string& frame) {
    graph->setSpriteFrame(frame);
    setContentSize(graph->getContentSize());
    graph->setPosition(getContentSize().centre());
}

void BaseBall::loadLight(const std::string& frame) {
    removeChild(light);
    light = frame.empty() ? nullptr : addSpriteAtFraction(this, frame, Anchor::kCentre, 1);
}

void BaseBall::addShadow(const std::string& frame, float dx, float dy) {
    removeShadow();
    shadow = addSprite(this, frame, getContentSize().centre() + Vec2(dx, dy));
    shadow->setGlobalZOrder(-0.5f);
}

void BaseBall::removeShadow() {
    // The pointer is cleared as well, so that _showBodyAngle does not turn a shadow that has been
    // removed.
    removeChild(std::exchange(shadow, nullptr));
}

void BaseBall::_showBodyAngle(float degrees) {
    graph->setRotation(degrees);
    if (shadow) shadow->setRotation(degrees);
}

void BaseBall::setCriBall(bool on) {
    // Only a real change may pass, because the attack is doubled and halved in place: switching on
    // twice would otherwise take it from 1 to 2 to 4.
    if (on == std::exchange(critical, on)) return;
    attack = on ? attack * 2 : attack / 2;
    if (on) {
        graph->runAction(RepeatForever::create(Animate::create(AnimLoader::getPublicAnim(criticalAnimation))),
                         kCriticalTag);
    } else {
        graph->stopActionByTag(kCriticalTag);
    }
}

// Flight

void BaseBall::shotBall(Vec2 direction) {
    // Only the direction of the vector counts; its length is normalised away.
    body->SetLinearVelocity(toMetres(direction.getNormalized() * shotSpeed));
    setBodyHide(false);
    if (isAllowedRotation()) body->SetAngularVelocity(shotAngularSpeed);
    inHand = false;
}

void BaseBall::updateSpeed(float dt) {
    if (inHand || goingToHand || _isLeaving() || !body) return;
    const Vec2 velocity = toPixels(body->GetLinearVelocity());
    _freeIfStuck(velocity, dt);
    // A slow ball keeps its heading and is raised to the limit: at a limit of 900, (3, 4) becomes
    // (540, 720). The velocity is read again for this, because _freeIfStuck may have nudged it. A
    // ball above the limit is not slowed.
    if (velocity.length() < getSpeedLimit()) {
        // A ball that has come to rest on a block has no direction left, and is sent home.
        const Vec2 heading = velocity == Vec2() ? Vec2(0.5f, -1) : toPixels(body->GetLinearVelocity());
        body->SetLinearVelocity(toMetres(heading.getNormalized() * getSpeedLimit()));
    }

    const Rect field(0, 0, GlobalSetting::GS_DESIGN_SIZE.width, kHighestY);
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    if (game && !field.containsPoint(getPosition())) game->returnBall(this, false);
}

void BaseBall::_freeIfStuck(Vec2 velocity, float dt) {
    // Each timer adds up only while its speed stays low, and one faster check sets it back to 0.
    // With checks 0.3 seconds apart, it takes about 24 in a row to pass the 7 second limit.
    horizontalStuckTime = std::abs(velocity.x) < kLeastSidewaysSpeed ? horizontalStuckTime + dt : 0;
    verticalStuckTime = std::abs(velocity.y) < m_verticalSpeedThreshold ? verticalStuckTime + dt : 0;
    flatTime = std::abs(velocity.y) < kLeastSidewaysSpeed ? flatTime + dt : 0;
    Vec2 nudge;
    if (horizontalStuckTime > m_onVerticalSpeedThresholdMaxTime) {
        horizontalStuckTime = 0;
        // A ball going straight up and down gets a push to a random side, so that it does not
        // repeat the same path.
        nudge.x = Random::between(0, 1) == 0 ? kNudgeSpeed : -kNudgeSpeed;
    }
    // Between a wall and the side of a block, a level ball would go on until the block breaks, which at a high layer
    // takes the better part of an hour, and every hit keeps the help below away. It sinks a little instead.
    if (flatTime > m_onVerticalSpeedThresholdMaxTime) {
        flatTime = 0;
        nudge.y = -kNudgeSpeed;
    }
    if (nudge != Vec2()) body->SetLinearVelocity(toMetres(velocity + nudge));
    // This timer has a much higher threshold than the flat one, 60 against 3, so it also catches
    // shallow bouncing. It changes no velocity and leaves the answer to the listener.
    if (verticalStuckTime > m_onVerticalSpeedThresholdMaxTime) {
        verticalStuckTime = 0;
        if (m_onVerticalSpeedMinCallback) m_onVerticalSpeedMinCallback(this);
    }
}

void BaseBall::onContact(b2Fixture* other) {
    const b2Filter& filter = other->GetFilterData();
    // Hitting a solid block counts as progress. Touching a pickup, which has the item mask, does
    // not.
    if (filter.categoryBits == Collision::kBlock && filter.maskBits != Collision::kItemMask) verticalStuckTime = 0;
    if (m_extraContactCallback) m_extraContactCallback(this, other);
}

void BaseBall::goToHand(Vec2 target, bool animated) {
    if (goingToHand || inHand) return;
    goingToHand = true;
    setBodyHide(true);
    graph->runAction(RotateTo::create(0.3f, 0));

    const auto glide = [](float seconds, Vec2 to) { return Ease::create(Curve::SineIn, MoveTo::create(seconds, to)); };
    FiniteTimeAction* drop = nullptr;
    if (animated) {
        // The drop has a constant average speed, so a ball 400 pixels above the target takes half
        // a second.
        drop = Sequence::create(glide(std::abs(getPositionY() - target.y) / kDropSpeed, {getPositionX(), target.y}),
                                DelayTime::create(0.1f));
    }
    runAction(Sequence::create(drop, glide(0.3f, target), CallFunc::create([this] { _afterGoToHand(); })));
}

void BaseBall::_afterGoToHand() {
    goingToHand = false;
    // The flags are set before the listener is called, so it already finds the ball in the hand.
    // The body and the node go only afterwards.
    inHand = true;
    if (m_afterGoToHandCallback) m_afterGoToHandCallback();
    destroyBodyNaturally();
    removeFromParentNaturally();
}

void BaseBall::destroyBall() {
    destroyBody();
    removeFromParent();
}

void BaseBall::setVirtualBallEnabled(bool on) {
    // Switching off clears the flag and restores nothing that switching on has changed.
    if (on == std::exchange(isVirtual, on) || !on) return;
    // Without this, the speed check would go on changing the velocity of the unseen ball and could
    // send it back to the hand.
    unschedule(kSpeedSchedule);
    unschedule(kFollowSchedule);
    setVisible(false);
    _setFixedRotation(true);
}
