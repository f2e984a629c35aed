/*
 * Shows a speech bubble that pops up, pulses and shrinks away, following its role each frame.
 * Showing makes bubble and role hold each other; hiding or leaving the scene breaks that hold.
 */
#include "game/play/role/RoleBubble.h"

#include "engine/actions/Actions.h"
#include "game/model/tables/RoleInfo.h"
#include "game/play/role/SpineRole.h"

namespace {

constexpr int kShowTag = 22;
constexpr int kHideTag = 23;

}  // namespace

bool RoleBubble::init(SpineRole* speaker) {
    if (!Sprite::init()) return false;
    role = speaker;
    // `facingRight` starts true, so this call counts as a change and sets the first picture.
    _face(false);
    setScale(0);
    return true;
}

void RoleBubble::_face(bool right) {
    // Stores the new side and compares it with the old in one step, so the picture changes only on
    // a turn.
    if (right == std::exchange(facingRight, right)) return;
    setSpriteFrame(right ? "play_xsyd_djr.png" : "play_xsyd_djl.png");
    setAnchorPoint({right ? 0.074f : 0.926f, 0.227f});
}

void RoleBubble::update(float) {
    const float figureX = role->getPositionX() - std::trunc(role->getRoleInfo()->position.x / 2);
    const bool mirrored = role->getRotation3D().y > 0;
    // Placed on the side it faces now; a turn moves it from the next frame on.
    setPosition(figureX + (facingRight ? 50.f : -50.f) + (mirrored ? 160.f : 0), role->getPositionY() + 40);
    _face(figureX < 320);
}

void RoleBubble::showUp() {
    if (getActionByTag(kShowTag) || getActionByTag(kHideTag)) return;
    setUserObject(role);
    scheduleUpdate();
    auto* breath = Sequence::create(Ease::create(Curve::SineOut, ScaleTo::create(0.5f, 1)),
                                    Ease::create(Curve::SineIn, ScaleTo::create(0.5f, 1.02f)));
    // Six pulses of one second follow the 0.3 second entrance, so the bubble hides itself after
    // about 6.3 seconds.
    runAction(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(0.3f, 1)), Repeat::create(breath, 6),
                               CallFunc::create([this] { hideDown(); })),
              kShowTag);
}

void RoleBubble::hideDown() {
    if (getActionByTag(kHideTag)) return;
    stopAllActions();
    unscheduleUpdate();
    runAction(Sequence::create(Ease::create(Curve::BackIn, ScaleTo::create(0.3f, 0)), RemoveSelf::create()), kHideTag);
    // The role forgets the bubble before the bubble lets go of the role, so `role` is still held
    // during this call.
    role->setRoleBubble(nullptr);
    setUserObject(nullptr);
}

void RoleBubble::onExit() {
    Sprite::onExit();
    // While the bubble shows, each holds the other.
    setUserObject(nullptr);
}
