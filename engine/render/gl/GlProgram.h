#pragma once

#include <optional>
#include <string>

#include "engine/render/ShaderState.h"
#include "engine/render/gl/GlObject.h"

/// The engine's one vertex shader, linked with a fragment shader in the form that `ShaderState` describes.
class GlProgram {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// Nothing, with a logged error, when the source does not compile.
    static std::optional<GlProgram> build(const std::string& fragmentSource);

    /// `projection` is the scale (x, y) and then the shift (x, y) from the world to clip space.
    void use(const std::array<float, 4>& projection) const;
    /// The program must be in use.
    void setUniform(const ShaderState::Uniform& uniform) const;

private:
    GlObject program{GlObject::Kind::Program};
    int projectionLocation = -1;
};
