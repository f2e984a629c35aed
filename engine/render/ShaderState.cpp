/*
 * Keeps a fragment source beside a list of uniform values that is searched by name.
 */
#include "engine/render/ShaderState.h"

#include <algorithm>

ShaderState* ShaderState::create(std::string fragmentSource) {
    ShaderState* state = makeRef<ShaderState>();
    state->fragmentSource = std::move(fragmentSource);
    return state;
}

const ShaderState::Uniform* ShaderState::findUniform(const std::string& name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

void ShaderState::_set(Uniform uniform) {
    // Erasing the old entry first keeps each name unique, even when its component count changes.
    std::erase_if(uniforms, [&](const Uniform& old) { return old.name == uniform.name; });
    uniforms.push_back(std::move(uniform));
}
