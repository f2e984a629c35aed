/*
 * Compiles and links the shared vertex shader with a given fragment shader, then feeds the result
 * its uniforms. Building goes from attaching both shaders to linking, and stops at the first
 * failure. The projection's location is looked up once, after linking, while other uniforms are
 * looked up by name at each call.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"

namespace {

// Positions are scaled and then shifted: with a world 800 wide, the scale is 0.0025 and the shift
// -1, so x = 400 lands at 0, the middle of clip space.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Medium precision cannot tell the texels of a large sheet apart, and on software GL it is the slower one.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
)";

constexpr GLsizei kMaxLogLength = 512;

bool attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[kMaxLogLength] = {};
        glGetShaderInfoLog(shader, kMaxLogLength, nullptr, reason);
        Log::error("GlProgram: a shader does not compile: {}", reason);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.
    return compiled;
}

bool link(GLuint program) {
    // Locations take effect only at linking, so they are bound first. With the same numbers in
    // each program, the vertex layout need not change when the program does.
    glBindAttribLocation(program, GlProgram::kPosition, "a_position");
    glBindAttribLocation(program, GlProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, GlProgram::kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[kMaxLogLength] = {};
        glGetProgramInfoLog(program, kMaxLogLength, nullptr, reason);
        Log::error("GlProgram: a shader does not link: {}", reason);
    }
    return linked;
}

}  // namespace

std::optional<GlProgram> GlProgram::build(const std::string& fragmentSource) {
    GlProgram built;
    const GLuint name = built.program.getName();
    if (!attachShader(name, GL_VERTEX_SHADER, kVertexSource) ||
        !attachShader(name, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource) || !link(name)) {
        // Leaving drops `built`, whose program name goes to the context's bin.
        return std::nullopt;
    }
    built.projectionLocation = glGetUniformLocation(name, "u_projection");
    return built;
}

void GlProgram::use(const std::array<float, 4>& projection) const {
    // Comes first, as a uniform is set on the program in use.
    glUseProgram(program.getName());
    glUniform4fv(projectionLocation, 1, projection.data());
}

void GlProgram::setUniform(const ShaderState::Uniform& uniform) const {
    // Indexed by the component count less one, so the count must be 1 to 4: two components pick
    // `glUniform2fv`.
    static const std::array kSetters = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    kSetters[uniform.components - 1](glGetUniformLocation(program.getName(), uniform.name.c_str()), 1,
                                     uniform.value.data());
}
