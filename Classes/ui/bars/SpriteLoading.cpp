#include "ui/bars/SpriteLoading.h"

#include "engine/render/SpriteFrameCache.h"
#include "ui/bars/Percent.h"

namespace {

constexpr int kBackZ = -1;
constexpr int kFrontZ = 0;
constexpr int kLightZ = 1;

/// The revealed part of a picture, measured from its top left corner with y down.
Rect revealedPart(const Size& whole, float share, SpriteLoading::Direction direction) {
    const float width = whole.width * share;
    const float height = whole.height * share;
    switch (direction) {
        case SpriteLoading::Direction::Up:
            return Rect(0, whole.height - height, whole.width, height);
        case SpriteLoading::Direction::Down:
            return Rect(0, 0, whole.width, height);
        case SpriteLoading::Direction::Left:
            return Rect(whole.width - width, 0, width, whole.height);
        case SpriteLoading::Direction::Right:
            break;
    }
    return Rect(0, 0, width, whole.height);
}

SpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace

SpriteLoading* SpriteLoading::create() {
    return createRef<SpriteLoading>();
}

SpriteLoading* SpriteLoading::create(SpriteFrame* front, SpriteFrame* back) {
    SpriteLoading* bar = create();
    if (!bar) return nullptr;
    bar->setFrontSpriteFrame(front);
    bar->setBackSpriteFrame(back);
    return bar;
}

SpriteLoading* SpriteLoading::create(const std::string& frontName, const std::string& backName) {
    return create(frameNamed(frontName), frameNamed(backName));
}

bool SpriteLoading::init() {
    if (!Sprite::init()) return false;
    setOpacity(0);
    setCascadeOpacityEnabled(false);
    return true;
}

void SpriteLoading::setFrontSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frontFrame = frame->clone();
    wholeRect = frontFrame->getRect();
    wholeOffset = frontFrame->getOffset();
    setSpriteFrame(frontFrame.get());
    _replaceSprite(frontSprite, frontFrame, kFrontZ);
    frontSprite->setTextureRect(Rect());  // NOLINT(clang-analyzer-core.CallAndMessage): a frame always makes a sprite
}

void SpriteLoading::setBackSpriteFrame(SpriteFrame* frame) {
    _replaceSprite(backSprite, frame, kBackZ);
}

void SpriteLoading::setLightSpriteFrame(SpriteFrame* frame) {
    _replaceSprite(lightSprite, frame, kLightZ);
}

void SpriteLoading::_replaceSprite(Sprite*& sprite, SpriteFrame* frame, int zOrder) {
    // The old sprite goes last: it may be all that holds the frame.
    Sprite* replacement = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite) sprite->removeFromParent();
    sprite = replacement;
    if (!sprite) return;
    sprite->setNormalizedPosition({0.5f, 0.5f});
    addChild(sprite, zOrder);
}

void SpriteLoading::setPercentage(float percentage, float percentPerSecond) {
    percentage = percent::clamp(percentage);
    if (percentage == target) return;
    target = percentage;
    speed = percentPerSecond;
    if (speed == 0) {
        unscheduleUpdate();
        _changePercentage(target);
    } else {
        scheduleUpdate();
    }
}

void SpriteLoading::update(float dt) {
    _changePercentage(percent::approach(shown, target, speed * dt));
    if (shown == target) unscheduleUpdate();
}

void SpriteLoading::_changePercentage(float percentage) {
    shown = percentage;
    if (frontSprite) _setSpriteRect(revealedPart(wholeRect.size, shown / 100, direction));
}

void SpriteLoading::_setSpriteRect(const Rect& part) {
    const Size& whole = wholeRect.size;
    // A frame stored turned clockwise has its bottom edge on the sheet's left.
    const Vec2 onSheet = frontFrame->isRotated() ? Vec2(whole.height - part.getMaxY(), part.origin.x) : part.origin;
    frontFrame->setRect(Rect(wholeRect.origin + onSheet, part.size));
    frontFrame->setOffset(wholeOffset + Vec2(part.getMidX() - whole.width / 2, whole.height / 2 - part.getMidY()));
    frontSprite->setSpriteFrame(frontFrame.get());
}
