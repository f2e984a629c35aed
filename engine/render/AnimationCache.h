#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/render/Animation.h"

/// Animations shared by name.
class AnimationCache : public Singleton<AnimationCache> {
public:
    /// Replaces an animation of that name.
    void addAnimation(Animation* animation, const std::string& name);
    /// Null, silently, for an unknown name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations.erase(name); }

private:
    std::unordered_map<std::string, RefPtr<Animation>> animations;
};
