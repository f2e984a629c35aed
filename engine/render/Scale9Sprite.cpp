/*
 * Builds sprites whose centre rectangle is the middle third both ways, so the nine-slice drawing
 * inherited from Sprite applies from construction; the factories then hand the new object to an
 * inherited init call and give null when it fails.
 */
#include "engine/render/Scale9Sprite.h"

Scale9Sprite* Scale9Sprite::create() {
    return createRef<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Scale9Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    Scale9Sprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Scale9Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Scale9Sprite::Scale9Sprite() {
    constexpr float kThird = 1.f / 3;
    setCenterRectNormalized(Rect(kThird, kThird, kThird, kThird));
}
