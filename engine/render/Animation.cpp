/*
 * Builds an animation from a whole list, moved in as it is, or frame by frame through
 * addSpriteFrame, which leaves out null.
 */
#include "engine/render/Animation.h"

Animation* Animation::create() {
    return makeRef<Animation>();
}

Animation* Animation::createWithSpriteFrames(Frames frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    animation->frames = std::move(frames);
    animation->delayPerUnit = delayPerUnit;
    animation->loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames.emplace_back(frame);
}
