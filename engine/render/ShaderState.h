#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

/// A fragment shader with one sprite's own values for its uniforms. States made from the same source share one
/// compiled program.
///
/// The source is GLSL ES 1.00, to which the engine prepends:
///
///     precision highp float;        // mediump where the device has no better
///     varying vec2 v_texCoord;      // (0, 0) is the texture's top left
///     varying vec4 v_color;         // the node's colour and opacity
///     uniform sampler2D u_texture;  // premultiplied
///
/// A source that does not compile is logged as an error when first drawn, and the plain shader takes its place.
class ShaderState : public Ref {
public:
    struct Uniform {
        std::string name;
        int components;
        std::array<float, 4> value;
    };

    static ShaderState* create(std::string fragmentSource);

    void setUniformFloat(const std::string& name, float value) { _set({name, 1, {value}}); }
    void setUniformVec2(const std::string& name, Vec2 value) { _set({name, 2, {value.x, value.y}}); }
    void setUniformVec3(const std::string& name, float x, float y, float z) { _set({name, 3, {x, y, z}}); }
    void setUniformVec4(const std::string& name, float x, float y, float z, float w) { _set({name, 4, {x, y, z, w}}); }

    /// Null for a uniform that was never set.
    const Uniform* findUniform(const std::string& name) const;
    const std::vector<Uniform>& getUniforms() const { return uniforms; }
    const std::string& getFragmentSource() const { return fragmentSource; }

private:
    void _set(Uniform uniform);

    std::string fragmentSource;
    std::vector<Uniform> uniforms;
};
