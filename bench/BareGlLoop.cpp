/*
 * Draws a SpriteLoad with plain GLES2 calls, as a yardstick for a full renderer. The constructor
 * builds the program, two textures and a buffer once, so a GL context must be current by then. For
 * each frame, corners is refilled on the CPU, layers first and sprites after, uploaded whole, and
 * drawn as two ranges of that one buffer.
 */
#include "BareGlLoop.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kUnused };

constexpr int kCornersPerQuad = 6;

constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 at;
void main() { gl_Position = vec4(position, 0.0, 1.0); at = texCoord; }
)";

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 at;
void main() { gl_FragColor = texture2D(picture, at); }
)";

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexSource), {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect at the next link, so both must be bound before it for drawFrame's
    // fixed indices to match the shader.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glLinkProgram(program);
    return program;
}

GLuint makeTexture(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getRow(0));
    // GL's default minifying filter expects mipmaps, and with only level 0 uploaded the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

BareGlLoop::BareGlLoop(const SpriteLoad& load)
    : load(load),
      program(makeProgram()),
      layerTexture(makeTexture(SpriteLoad::layerPicture())),
      spriteTexture(makeTexture(SpriteLoad::spritePicture())) {
    glGenBuffers(1, &buffer);
}

void BareGlLoop::drawFrame(int frame) {
    corners.clear();
    for (int i = 0; i < load.layers; ++i) _addQuad(SpriteLoad::kScreen.centre(), SpriteLoad::kScreen);
    for (int i = 0; i < load.sprites; ++i) {
        _addQuad(SpriteLoad::spritePosition(i, frame), Size(SpriteLoad::kSpriteSide, SpriteLoad::kSpriteSide));
    }

    // The attribute pointers below are byte offsets into whichever buffer is bound when they are
    // set.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, texCoord)));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    // The context may be shared, and an array left enabled at this index would still be in force
    // here.
    glDisableVertexAttribArray(kUnused);
    glUseProgram(program);
    glEnable(GL_BLEND);
    // The pictures have their colour already multiplied by alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, layerTexture);
    glDrawArrays(GL_TRIANGLES, 0, load.layers * kCornersPerQuad);
    glBindTexture(GL_TEXTURE_2D, spriteTexture);
    // With 2 layers the sprites start at vertex 12.
    glDrawArrays(GL_TRIANGLES, load.layers * kCornersPerQuad, load.sprites * kCornersPerQuad);
}

void BareGlLoop::_addQuad(Vec2 centre, Size size) {
    using namespace Anchor;
    for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopLeft, kTopLeft, kBottomRight, kTopRight}) {
        // On the 640 wide screen, x = 480 becomes 2 * 480 / 640 - 1 = 0.5 in clip space.
        const Vec2 onScreen = centre + size.at(corner - kCentre);
        corners.push_back(
            {{2 * onScreen.x / SpriteLoad::kScreen.width - 1, 2 * onScreen.y / SpriteLoad::kScreen.height - 1},
             {corner.x, 1 - corner.y}});
    }
}
