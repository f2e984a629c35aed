/*
 * Holds animations by name through RefPtr and lends out plain pointers, so a caller who outlasts
 * the entry needs its own reference.
 */
#include "engine/render/AnimationCache.h"

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second.get();
}
