/*
 * Creates sprites from frame names, places them, and plays frame animations on them. Named
 * animations are kept by AnimLoader: the first request builds and adds one, and later requests get
 * the stored one back. The play helpers start from a sprite without a frame, which the animation
 * then fills.
 */
#include "game/common/Sprites.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/media/AnimLoader.h"

Sprite* createSprite(const std::string& frame) {
    Sprite* sprite = frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

Sprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int z) {
    Sprite* sprite = createSprite(frame);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* addSpriteAtFraction(Node* parent, const std::string& frame, Vec2 fraction, int z) {
    Sprite* sprite = addSprite(parent, frame, {}, z);
    // The fraction takes over from the zero position passed above, so the sprite is placed by the
    // parent's size.
    sprite->setNormalizedPosition(fraction);
    return sprite;
}

Animation* publicAnimation(const std::string& name, const std::string& format, int from, int to, float interval,
                           bool restore) {
    // Only the name is compared: a later call with the same name but other frames, interval or
    // `restore` still gets the first animation.
    if (Animation* known = AnimLoader::getPublicAnim(name)) return known;
    Animation* animation = AnimLoader::createAnimation(format, from, to, interval, 1, restore);
    AnimLoader::addPublicAnim(animation, name);
    return animation;
}

Animation* publicAnimation(const std::string& name, std::initializer_list<std::string> frames, float interval) {
    if (Animation* known = AnimLoader::getPublicAnim(name)) return known;
    Animation* animation = Animation::createWithSpriteFrames({}, interval);
    for (const std::string& frame : frames)
        animation->addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    AnimLoader::addPublicAnim(animation, name);
    return animation;
}

Action* wobble() {
    // The turns of +5, -10 and +5 degrees add up to zero, so the node swings 5 degrees to either
    // side and does not drift however often the 0.4 second cycle repeats.
    return RepeatForever::create(
        Sequence::create(RotateBy::create(0.1f, 5), RotateBy::create(0.2f, -10), RotateBy::create(0.1f, 5)));
}

Sprite* playOnce(Node* parent, Animation* animation, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, "", position, z);
    // The sprite leaves the tree after the last frame, so the returned pointer must not be used
    // after that unless the caller retains it.
    sprite->runAction(Sequence::create(Animate::create(animation), RemoveSelf::create()));
    return sprite;
}

Sprite* playForever(Node* parent, Animation* animation, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, "", position, z);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    return sprite;
}
