/*
 * Builds the actions that take time. Apart from Blink and Animate they are Tweens: when a run
 * starts, a prepare function may read the node and returns a closure that shows the state at a
 * given progress. Moves go through follow, which adds up with other movement, and most other
 * properties go through change, which overwrites them. Since starting values are taken at the
 * start and not at creation, a repeated action carries on from where the last pass ended.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

/// Exactly `to` at 1.
template <typename T>
T mix(T from, T to, float t) {
    // Outside 0 to 1 it extrapolates, as an overshooting ease needs: from 10 to 20 at 1.1 gives
    // 21.
    return from * (1 - t) + to * t;
}

/// Where a path is at `t`, given the point that it starts from.
using Path = std::function<Vec2(Vec2 start, float t)>;

ActionInterval* follow(float duration, Path path) {
    return Tween::create(duration, [path = std::move(path)](Node* node) {
        const Vec2 start = node->getPosition();
        return [node, path, start, last = start, drift = Vec2()](float t) mutable {
            // Whatever moved the node since the last update is kept as an offset. If a move by 100
            // is halfway and something else shifts the node by 10, it ends at 110. So several
            // moves can run on one node at once.
            drift += node->getPosition() - last;
            node->setPosition(path(start, t) + drift);
            // Read back from the node, so the next comparison starts from the value that it really
            // reports.
            last = node->getPosition();
        };
    });
}

/// Takes one property from its present value to `endFor(present value)`.
template <typename Get, typename Set, typename End>
ActionInterval* change(float duration, Get get, Set set, End endFor) {
    return Tween::create(duration, [=](Node* node) {
        // Both ends are fixed for the whole run, so changes that others make to the property
        // meanwhile are lost. Scaling by 2 from 1 ends at 2, and a second pass ends at 4.
        const auto from = std::invoke(get, node);
        const auto to = endFor(from);
        return [=](float t) { std::invoke(set, node, mix(from, to, t)); };
    });
}

Vec2 hop(float t, float height, int jumps) {
    // Each jump is a parabola that peaks at the full height when its phase is 0.5. Two jumps peak
    // at 0.25 and 0.75, and at 1 the phase wraps to 0, so the node lands.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// A cubic curve by repeated mixing of neighbouring points; it starts at p0 and ends at p3.
Vec2 bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 middle = mix(p1, p2, t);
    return mix(mix(mix(p0, p1, t), middle, t), mix(middle, mix(p2, p3, t), t), t);
}

Vec2 scaleOf(const Node* node) {
    return {node->getScaleX(), node->getScaleY()};
}

void setScaleOf(Node* node, Vec2 scale) {
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

Vec2 skewOf(const Node* node) {
    return {node->getSkewX(), node->getSkewY()};
}

void setSkewOf(Node* node, Vec2 skew) {
    node->setSkewX(skew.x);
    node->setSkewY(skew.y);
}

// Floats leave room for values below 0 and above 255 until they are turned into bytes.
Vec3 channelsOf(Color3B color) {
    return Vec3(color.r, color.g, color.b);
}

Vec3 colorOf(const Node* node) {
    return channelsOf(node->getColor());
}

// For absolute targets: an ease that overshoots to 270 stays at 255 in place of jumping to a dark
// value.
uint8_t clampedByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// For relative tints: the value wraps round, so 300 becomes 44 and -10 becomes 246.
uint8_t wrappedByte(float value) {
    return static_cast<uint8_t>(std::lround(value));
}

template <uint8_t (*toByte)(float)>
void setColorOf(Node* node, Vec3 color) {
    node->setColor({toByte(color.x), toByte(color.y), toByte(color.z)});
}

}  // namespace

Tween* Tween::create(float duration, Prepare prepare) {
    return makeRef<Tween>(duration, std::move(prepare));
}

void Tween::begin() {
    // Prepared anew at each start, which also resets any state inside the closure.
    show = prepare ? std::make_shared<Step>(prepare(target)) : nullptr;
}

void Tween::update(float progress) {
    // The local copy keeps the closure alive if it restarts this tween and so replaces it while it
    // is being called.
    if (const auto step = show) (*step)(progress);
}

ActionInterval* DelayTime::create(float duration) {
    // Without a prepare function nothing is shown and just the length counts.
    return Tween::create(duration, nullptr);
}

ActionInterval* ActionFloat::create(float duration, float from, float to, std::function<void(float)> callback) {
    return Tween::create(duration, [=](Node*) { return [=](float t) { callback(mix(from, to, t)); }; });
}

ActionInterval* MoveTo::create(float duration, Vec2 position) {
    // The sum can round to a hair beside the target, so the end is given outright.
    return follow(duration, [=](Vec2 start, float t) { return t == 1 ? position : start + (position - start) * t; });
}

ActionInterval* MoveBy::create(float duration, Vec2 delta) {
    return follow(duration, [=](Vec2 start, float t) { return start + delta * t; });
}

ActionInterval* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return follow(duration, [=](Vec2 start, float t) { return mix(start, position, t) + hop(t, height, jumps); });
}

ActionInterval* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return follow(duration, [=](Vec2 start, float t) { return start + delta * t + hop(t, height, jumps); });
}

ActionInterval* BezierTo::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(duration, [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

ActionInterval* BezierBy::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    // The control points and the end are offsets from the start, so the curve is computed from the
    // origin and then shifted.
    return follow(duration, [=](Vec2 start, float t) { return start + bezier({}, control1, control2, end, t); });
}

ActionInterval* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ActionInterval* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return change(duration, scaleOf, setScaleOf, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

ActionInterval* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ActionInterval* ScaleBy::create(float duration, float factorX, float factorY) {
    return change(duration, scaleOf, setScaleOf, [=](Vec2 from) { return Vec2(from.x * factorX, from.y * factorY); });
}

ActionInterval* RotateTo::create(float duration, float degrees) {
    return Tween::create(duration, [degrees](Node* node) {
        // Whole turns are dropped from the starting angle, which looks the same. From 350 to 10
        // the difference is -340, so the target becomes 370 and the node turns 20 degrees forward.
        const float from = std::fmod(node->getRotation(), 360.f);
        // Only one turn is taken off, so a target many turns away still spins.
        float to = degrees;
        if (to - from > 180) to -= 360;
        if (to - from < -180) to += 360;
        return [=](float t) { node->setRotation(mix(from, to, t)); };
    });
}

ActionInterval* RotateTo::create(float duration, Vec3 degrees) {
    // The three angles are mixed as given, with no search for the shorter way round.
    return change(duration, &Node::getRotation3D, &Node::setRotation3D, [=](Vec3) { return degrees; });
}

ActionInterval* RotateBy::create(float duration, float degrees) {
    return change(duration, &Node::getRotation, &Node::setRotation, [=](float from) { return from + degrees; });
}

ActionInterval* RotateBy::create(float duration, Vec3 degrees) {
    return change(duration, &Node::getRotation3D, &Node::setRotation3D, [=](Vec3 from) { return from + degrees; });
}

ActionInterval* SkewTo::create(float duration, float degreesX, float degreesY) {
    return change(duration, skewOf, setSkewOf, [=](Vec2) { return Vec2(degreesX, degreesY); });
}

ActionInterval* SkewBy::create(float duration, float degreesX, float degreesY) {
    return change(duration, skewOf, setSkewOf, [=](Vec2 from) { return from + Vec2(degreesX, degreesY); });
}

ActionInterval* FadeTo::create(float duration, uint8_t opacity) {
    return change(
        duration, [](const Node* node) -> float { return node->getOpacity(); },
        [](Node* node, float value) { node->setOpacity(clampedByte(value)); }, [=](float) -> float { return opacity; });
}

ActionInterval* FadeIn::create(float duration) {
    return FadeTo::create(duration, 255);
}

ActionInterval* FadeOut::create(float duration) {
    return FadeTo::create(duration, 0);
}

ActionInterval* TintTo::create(float duration, Color3B color) {
    return change(duration, colorOf, setColorOf<clampedByte>, [=](Vec3) { return channelsOf(color); });
}

// The amounts are signed, so a channel can also be lowered.
ActionInterval* TintBy::create(float duration, int red, int green, int blue) {
    const Vec3 delta(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    return change(duration, colorOf, setColorOf<wrappedByte>, [=](Vec3 from) { return from + delta; });
}

Blink* Blink::create(float duration, int blinks) {
    return makeRef<Blink>(duration, blinks);
}

void Blink::begin() {
    wasVisible = target->isVisible();
}

// Also runs when the action is cut short, so the node is not left hidden in mid-blink.
void Blink::onStop() {
    target->setVisible(wasVisible);
}

void Blink::update(float progress) {
    const bool blinking = progress < 1 && blinks > 0;
    // A blink is hidden in its first half and shown in its second. With two blinks, progress 0.1
    // gives 0.2, hidden, and 0.3 gives 0.6, shown.
    target->setVisible(blinking ? std::fmod(progress * static_cast<float>(blinks), 1.f) > 0.5f : wasVisible);
}

Animate* Animate::create(Animation* animation) {
    return animation ? makeRef<Animate>(animation) : nullptr;
}

Animate::Animate(Animation* animation)
    : Cloneable(animation->getDuration() * static_cast<float>(animation->getLoops())), animation(animation) {}

void Animate::begin() {
    // No frame has this index, so the first update sets one.
    shownIndex = -1;
    const auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame = sprite && animation->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::onStop() {
    // The cast holds because a frame is remembered only when begin has found the target to be a
    // sprite.
    if (originalFrame) static_cast<Sprite*>(target)->setSpriteFrame(originalFrame);
}

void Animate::update(float progress) {
    const Animation::Frames& frames = animation->getFrames();
    const int total = static_cast<int>(frames.size() * animation->getLoops());
    if (total == 0) return;
    // Four frames in two loops make 8 places: progress 0.6 gives place 4, the first frame again.
    // At 1 the product is 8, one too many, and the clamp keeps the last frame.
    const int index = std::clamp(static_cast<int>(progress * static_cast<float>(total)), 0, total - 1);
    // The sprite is touched only when the place changes.
    if (std::exchange(shownIndex, index) == index) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) sprite->setSpriteFrame(frames[index % frames.size()]);
}
