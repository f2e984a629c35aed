/*
 * Draws the cells of the role and ball lists. A RoleCell borrows its figure from the shared
 * `roles` map, and the figure's user data points back to the cell that holds it, so another cell
 * can take it over cleanly. The map must be set before a cell is filled, or the cell shows only
 * its background. A BallCell has its own picture and changes just its frame and its bounce.
 */
#include "game/screens/roles/RoleCells.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"

namespace {

constexpr int kGreetingTag = 44;
constexpr float kGreetingDelay = 0.5f;
constexpr Vec2 kBallRest{65, 24};

/// Sets a cell up, and gives its background.
Sprite* dress(Node* cell, Size size, const char* frame, Vec2 offset = {}) {
    cell->setContentSize(size);
    cell->setAnchorPoint(Anchor::kCentre);
    cell->setCascadeOpacityEnabled(true);
    Sprite* background = addSprite(cell, frame, size.centre() + offset);
    background->setCascadeOpacityEnabled(true);
    return background;
}

}  // namespace

RoleCell* RoleCell::create(RoleInfo* info) {
    return createRef<RoleCell>(info);
}

bool RoleCell::init(RoleInfo* info) {
    if (!Node::init()) return false;
    background = dress(this, kSize, "choice_role_bg01.png", {0, -2});
    setWithRoleInfo(info);
    return true;
}

int RoleCell::getID() const {
    return roleInfo ? roleInfo->id : -1;
}

void RoleCell::setWithRoleInfo(RoleInfo* info) {
    // Null or id 0 changes nothing: a new cell stays empty, and a recycled one keeps its former
    // role.
    if (!info || info->id == 0) return;
    roleInfo = info;
    // Forgetting the pose lets the next activeRole or inActiveRole take effect even if it repeats
    // the last one.
    pose = Pose::Unset;
    refreshBackground();

    SpineRole* wanted = roles && roles->contains(info->id) ? roles->at(info->id).get() : nullptr;
    if (wanted == figure) return;
    removeRole();
    if (!wanted) return;
    // A node has one parent, so the figure must leave its former cell first. That cell also drops
    // its pointer, and so cannot later pull the figure out of this one.
    if (auto* holder = static_cast<RoleCell*>(wanted->getUserData())) holder->removeRole();
    figure = wanted;
    figure->setUserData(this);
    figure->setPosition(info->position);
    background->addChild(figure);
}

void RoleCell::refreshBackground() {
    const bool owned = UserInfo::getInstance()->checkRoleUnlock(getID());
    background->setSpriteFrame(owned ? "choice_role_bg01.png" : "choice_role_bg02.png");
}

void RoleCell::activeRole() {
    // Repeated calls while showing do nothing, so the animation and the greeting do not start
    // over.
    if (!figure || std::exchange(pose, Pose::Showing) == Pose::Showing) return;
    const auto greet = [speaker = figure] {
        SpineRole::stopSay();
        speaker->sayShow();
    };
    figure->stopActionByTag(kGreetingTag);
    // The greeting waits half a second, and inActiveRole cancels it by its tag, so a role that
    // just passes through the slot stays silent.
    figure->runAction(Sequence::create(DelayTime::create(kGreetingDelay), CallFunc::create(greet)), kGreetingTag);
    figure->doWaitShow();
    figure->goShowLoop();
}

void RoleCell::inActiveRole() {
    if (!figure || std::exchange(pose, Pose::Waiting) == Pose::Waiting) return;
    figure->stopActionByTag(kGreetingTag);
    figure->doShowWait();
    figure->goWaitLoop();
}

void RoleCell::removeRole() {
    if (!figure) return;
    figure->setUserData(nullptr);
    // A clean-up would stop the skeleton for good.
    std::exchange(figure, nullptr)->removeFromParent(false);
}

void RoleCell::resumeRoleAction() {
    if (figure) figure->resumeUpdateGhost();
}

BallCell* BallCell::create(BallInfo* info) {
    return createRef<BallCell>(info);
}

bool BallCell::init(BallInfo* info) {
    if (!Node::init()) return false;
    background = dress(this, kSize, "choice_Ball_bg01.png");
    ball = addSprite(background, "", kBallRest, 1);
    ball->setCascadeOpacityEnabled(true);
    setWithBallInfo(info);
    return true;
}

int BallCell::getID() const {
    return ballInfo ? ballInfo->id : -1;
}

void BallCell::setWithBallInfo(BallInfo* info) {
    if (!info || info->id == 0) return;
    ballInfo = info;
    const bool owned = UserInfo::getInstance()->checkBallUnlock(info->id);
    background->setSpriteFrame(owned ? "choice_Ball_bg01.png" : "choice_Ball_bg02.png");
    ObjectCreater::setShowBall(ball, info->id);
}

void BallCell::setActive(bool on) {
    if (std::exchange(active, on) == on) return;
    // The bounce repeats forever and would otherwise go on against the move back to rest.
    ball->stopAllActions();
    if (on) {
        // Each jump ends at the rest position, 50 high on the way, so a ball caught off its place
        // is back after the first.
        ball->runAction(RepeatForever::create(JumpTo::create(0.5f, kBallRest, 50, 1)));
    } else {
        // The bounce may have stopped in mid-air, so the ball glides down instead of snapping
        // back.
        ball->runAction(MoveTo::create(0.15f, kBallRest));
    }
}
