// Helpers for nodes: delayed calls, whole subtrees, coordinates and small motions.

#include <algorithm>
#include <cmath>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The first key names the repeating watcher, the second its one-shot measurement. The tag marks
// the turn action, so that the watcher can see one still running.
constexpr const char* kAutoRotation = "GU:AutoRotation";
constexpr const char* kAutoRotationEffect = "GU:AutoRotationEffect";
constexpr int kAutoRotationTag = 54329534;

// Visits a node before its children. The visitor must not add or remove children, because the
// child list is being iterated.
template <class Visit>
void forSubtree(Node* node, const Visit& visit) {
    visit(node);
    for (const auto& child : node->getChildren()) forSubtree(child, visit);
}

void turnTowards(Node* node, Vec2 movement, float offset, float speed) {
    // Moves of less than one unit on both axes give no dependable direction, so the rotation
    // stays.
    if (std::abs(movement.x) < 1 && std::abs(movement.y) < 1) return;
    // With x before y, `atan2` measures clockwise from straight up, and the -90 makes rightward
    // movement 0. With no offset, (10, 0) gives 90 - 90 = 0, (0, 10) gives -90 and (0, -10) gives
    // 90.
    const float target = std::fmod(std::atan2(movement.x, movement.y) * 180 / 3.14159f - 90 + offset, 360.f);
    // Whole degrees only: from 0 to -90 is 90, which takes half a second at a speed of 180.
    const int degrees = static_cast<int>(std::abs(target - node->getRotation())) % 360;
    const float duration = speed == 0 ? 0 : degrees / speed;
    // A difference of less than one degree comes out as 0 and is set directly, without an action.
    if (speed != 0 && duration <= 0) return node->setRotation(target);
    auto* turn = RotateTo::create(duration, target);
    turn->setTag(kAutoRotationTag);
    node->runAction(turn);
}

}  // namespace

void GameUtils::delayCall(Node* node, float seconds, Job job) {
    // Without a node the job is dropped and never runs. That is also the outcome when
    // `_delayCallOnNotify` finds no notification node or `_delayCallOnNowScene` no running scene.
    if (node) node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(job))));
}

void GameUtils::_delayCallOnNotify(float seconds, Job job) {
    delayCall(Director::getInstance()->getNotificationNode(), seconds, std::move(job));
}

void GameUtils::_delayCallOnNowScene(float seconds, Job job) {
    delayCall(Director::getInstance()->getRunningScene(), seconds, std::move(job));
}

void GameUtils::setGlobalZOrderRecursively(Node* node, float z) {
    forSubtree(node, [z](Node* each) { each->setGlobalZOrder(z); });
}

void GameUtils::pauseRecursively(Node* node) {
    forSubtree(node, [](Node* each) { each->pause(); });
}

void GameUtils::resumeRecursively(Node* node) {
    forSubtree(node, [](Node* each) { each->resume(); });
}

void GameUtils::setCascadeOpacityEnabledRecursively(Node* node, bool enabled) {
    forSubtree(node, [enabled](Node* each) { each->setCascadeOpacityEnabled(enabled); });
}

Vec2 GameUtils::convertNodePosToOtherNodePosSystem(Node* node, Node* other) {
    const Node* parent = node->getParent();
    // A position is relative to the parent; a node without one is taken to be in world space
    // already.
    return other->convertToNodeSpace(parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition());
}

void GameUtils::changeNodeParent(Node* node, Node* newParent, bool keepPosition, bool cleanup) {
    // The old parent may hold the last reference, and removal would then destroy the node before
    // it is added again.
    const RefPtr<Node> keepAlive(node);
    if (node->getParent()) {
        // Must come before the removal, as the conversion needs the old parent.
        if (keepPosition) node->setPosition(convertNodePosToOtherNodePosSystem(node, newParent));
        node->removeFromParent(cleanup);
    }
    newParent->addChild(node);
}

Rect GameUtils::getWorldBoundingBox(Node* node, bool keepSize) {
    return convertToWorldBoundingBox(node, Rect(Vec2(), node->getContentSize()), keepSize);
}

Rect GameUtils::convertToWorldBoundingBox(Node* node, const Rect& rect, bool keepSize) {
    const Vec2 origin = node->convertToWorldSpace(rect.origin);
    if (keepSize) return Rect(origin, rect.size);
    // The size is the distance between two converted corners: a 50 by 30 rectangle in an unrotated
    // node at twice the scale becomes 100 by 60.
    const Vec2 diagonal = node->convertToWorldSpace(Vec2(rect.getMaxX(), rect.getMaxY())) - origin;
    return Rect(origin.x, origin.y, diagonal.x, diagonal.y);
}

Rect GameUtils::getIntersectionByTwoRects(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    // For spans 0 to 10 and 6 to 20, left is 6 and the width 10 - 6 = 4. For 0 to 10 and 15 to 20
    // the width is 10 - 15 = -5, which shows the gap.
    return Rect(left, bottom, std::min(a.getMaxX(), b.getMaxX()) - left, std::min(a.getMaxY(), b.getMaxY()) - bottom);
}

Rect GameUtils::makeRectWithTwoPoints(Vec2 a, Vec2 b) {
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y));
}

void GameUtils::startAutoRotation(Node* node, float offset, float speed) {
    // A second start changes nothing; stop first to use another offset or speed.
    if (node->isScheduled(kAutoRotation)) return;
    const auto watch = [=](float) {
        // Waits while a measurement is pending or a turn is running, so that turns don't overlap.
        if (node->isScheduled(kAutoRotationEffect) || node->getActionByTag(kAutoRotationTag)) return;
        const Vec2 from = node->getPosition();
        // The one-shot runs later than this line, so the change from `from` is the movement made
        // in between.
        node->scheduleOnce([=](float) { turnTowards(node, node->getPosition() - from, offset, speed); }, 0,
                           kAutoRotationEffect);
    };
    node->schedule(watch, kAutoRotation);
}

void GameUtils::stopAutoRotation(Node* node) {
    // Ends only the watcher; a turn already running, or a pending measurement, still completes.
    node->unschedule(kAutoRotation);
}

void GameUtils::shakeNode(Node* node, int tag, float baseScale, float peakScale, int count, float stepTime,
                          bool stopOld) {
    if (stopOld) node->stopActionByTag(tag);
    // Also guards the division below. An old shake has been stopped by now, and the scale stays
    // where it left it.
    if (count <= 0) return;
    const float step = (peakScale - baseScale) / count;
    std::vector<FiniteTimeAction*> swings;
    // With base 1, peak 1.2 and two rounds, the step is 0.1 and the scales are 1.2, 0.9, 1.1 and
    // 1. The last swing of the last round always lands on `baseScale`. The whole takes 2 * `count`
    // * `stepTime`.
    for (int left = count; left > 0; --left) {
        swings.push_back(ScaleTo::create(stepTime, baseScale + left * step));
        swings.push_back(ScaleTo::create(stepTime, baseScale - (left - 1) * step));
    }
    auto* shake = Sequence::create(swings);
    shake->setTag(tag);
    node->runAction(shake);
}
