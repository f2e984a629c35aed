// Sprite shaders, screenshots and sprite sheets.

#include <filesystem>

#include "core/GameUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

// GLSL ES promises only loops with constant bounds, hence the cap on the samples.
constexpr const char* kBlurShader = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
const int kMaxSteps = 64;

vec4 blurred() {
    float samples = min(sampleNum, float(kMaxSteps / 2));
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 1; i < kMaxSteps; ++i) {
        float x = float(i) / samples - 1.0;
        if (x >= 1.0) break;
        for (int j = 1; j < kMaxSteps; ++j) {
            float y = float(j) / samples - 1.0;
            if (y >= 1.0) break;
            float weight = (1.0 - abs(x)) * (1.0 - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) * blurRadius / resolution) * weight;
            total += weight;
        }
    }
    return sum / total;
}

void main() {
    gl_FragColor = (blurRadius > 0.0 && sampleNum > 1.0 ? blurred() : texture2D(u_texture, v_texCoord)) * v_color;
}
)";

// Adds up the alpha at four diagonal neighbours and shows the outline colour where the texel
// itself is transparent. `u_threshold` is a factor, not a cut-off: with four opaque neighbours,
// 0.25 gives the full colour. `u_radius` is in texture coordinates, where 1 is the whole texture,
// so the same value reaches further in a larger one.
constexpr const char* kOutlineShader = R"(
uniform vec3 u_outlineColor;
uniform float u_threshold;
uniform float u_radius;

float alphaAt(float x, float y) { return texture2D(u_texture, v_texCoord + vec2(x, y) * u_radius).a; }

void main() {
    float around = alphaAt(-1.0, -1.0) + alphaAt(1.0, -1.0) + alphaAt(1.0, 1.0) + alphaAt(-1.0, 1.0);
    vec4 outline = vec4(u_outlineColor, 1.0) * around * u_threshold;
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = mix(outline, texel, texel.a) * v_color;
}
)";

// The texture is premultiplied, so fading it scales all four channels.
constexpr const char* kReflectiveShader = R"(
uniform float lightly;
uniform float depth;

void main() {
    float fade = max((depth - v_texCoord.y) / depth + lightly, 0.0);
    gl_FragColor = texture2D(u_texture, vec2(v_texCoord.x, 1.0 - v_texCoord.y)) * fade * fade * v_color;
}
)";

/// Multiplies red, green and blue by the uniform of the given name.
std::string gainShader(const std::string& uniform) {
    // The name is pasted into the source, so the caller must set a uniform of exactly that name. A
    // gain of 1 keeps the colours and 0 gives black; alpha isn't affected by the gain.
    return "uniform float " + uniform + ";\n" +
           "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(vec3(" + uniform +
           "), 1.0) * v_color; }\n";
}

// A sprite has one shader state, so these effects don't add up: the latest one given replaces the
// one before.
ShaderState* giveShader(Sprite* sprite, std::string source) {
    ShaderState* state = ShaderState::create(std::move(source));
    sprite->setShaderState(state);
    return state;
}

RenderTexture* capture(Node* node, const Size& size) {
    // Fractions of a pixel are cut off, so a width of 100.7 becomes 100. Creation may fail and
    // give null; without a node the texture comes back with nothing captured into it.
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture && node) texture->capture(*node);
    return texture;
}

/// Captures the node enlarged by `scale`, with the origin of `area` in the picture's corner.
RenderTexture* captureScaled(Node* node, float scale, const Rect* area) {
    // The live node is moved and scaled for the picture, so its placement is saved here and must
    // be put back before returning.
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 ownScale(node->getScaleX(), node->getScaleY());
    const Size covered = area ? area->size : Director::getInstance()->getWinSize();

    // Shifts the node so that the area's corner falls on the origin. For a node with a scale of 1,
    // an area at (100, 50) and `scale` 2 give the position (-200, -100).
    node->setPosition(area ? area->origin * -scale : Vec2());
    // With the anchor in the corner, enlarging the node doesn't move that corner.
    node->setAnchorPoint(Vec2());
    node->setScale(scale * ownScale.x, scale * ownScale.y);
    RenderTexture* texture = capture(node, covered * (scale * ownScale.x));
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setScale(ownScale.x, ownScale.y);
    return texture;
}

}  // namespace

// The shader averages a square grid of samples whose weights fall off towards the edges. A
// `sampleNum` of 4 puts x at -0.75 to 0.75 in steps of 0.25, so 7 by 7 texture reads for each
// pixel; it is capped at 32, or 63 by 63 reads. The cost grows with the square. A radius of 0, or
// a `sampleNum` of 1 or less, draws the plain texture.
void GameUtils::makeSpriteBlur(Sprite* sprite, float blurRadius, float sampleNum, const Vec2* resolution) {
    const Texture2D* texture = sprite->getTexture();
    // The shader divides the radius by this, so a sprite without a texture gets 1 by 1 and not 0.
    const Vec2 pixels = texture ? Vec2(texture->getPixelsWide(), texture->getPixelsHigh()) : Vec2(1, 1);
    ShaderState* state = giveShader(sprite, kBlurShader);
    state->setUniformVec2("resolution", resolution ? *resolution : pixels);
    state->setUniformFloat("blurRadius", blurRadius);
    state->setUniformFloat("sampleNum", sampleNum);
}

void GameUtils::makeSpriteOutline(Sprite* sprite, const Color3B& color, float threshold, float radius) {
    ShaderState* state = giveShader(sprite, kOutlineShader);
    // Shader colours run from 0 to 1, so 255 becomes 1.
    state->setUniformVec3("u_outlineColor", color.r / 255.f, color.g / 255.f, color.b / 255.f);
    state->setUniformFloat("u_threshold", threshold);
    state->setUniformFloat("u_radius", radius);
}

void GameUtils::makeSpriteLightly(Sprite* sprite, float lightly) {
    giveShader(sprite, gainShader("lightly"))->setUniformFloat("lightly", lightly);
}

void GameUtils::makeSpriteBrightness(Sprite* sprite, float brightness) {
    giveShader(sprite, gainShader("brightness"));
    setSpriteBrightness(sprite, brightness);
}

void GameUtils::setSpriteBrightness(Sprite* sprite, float brightness) {
    // Works on a sprite prepared by `makeSpriteBrightness`, whose shader declares this uniform. A
    // sprite without a shader state is left alone.
    if (ShaderState* state = sprite->getShaderState()) state->setUniformFloat("brightness", brightness);
}

// Draws the texture upside down, fading along v. With `lightly` 0 and `depth` 0.5, the fade is 1
// at v = 0, 0.5 at v = 0.25 (squared, 0.25) and 0 from v = 0.5 on. `lightly` raises the fade
// everywhere. The shader divides by `depth`, so it must not be 0.
void GameUtils::makeSpriteReflective(Sprite* sprite, float lightly, float depth) {
    ShaderState* state = giveShader(sprite, kReflectiveShader);
    state->setUniformFloat("lightly", lightly);
    state->setUniformFloat("depth", depth);
}

RenderTexture* GameUtils::screenShot(Node* node) {
    Director* director = Director::getInstance();
    // Without a running scene the result is a texture with nothing drawn into it.
    return capture(node ? node : director->getRunningScene(), director->getVisibleSize());
}

void GameUtils::screenShot(const std::string& file, std::function<void(bool, const std::string&)> callback, float scale,
                           const Rect* area, Node* node) {
    if (!node) node = Director::getInstance()->getRunningScene();
    const RenderTexture* texture = node ? captureScaled(node, scale, area) : nullptr;
    // An absolute `file` replaces the writable path when joined, and so is used as it is.
    const std::string path = std::filesystem::path(FileUtils::getInstance()->getWritablePath()) / file;
    const bool saved = texture && texture->saveToFile(path);
    // Called before this function returns: with the full path after a save, or with `file` as it
    // was given after a failure.
    if (callback) callback(saved, saved ? path : file);
}

void GameUtils::addImageToTextureCache(const std::string& plist, const std::string& image) {
    Texture2D* texture = TextureCache::getInstance()->addImage(image);
    // The frames refer to the texture, so none are added when the image can't be loaded.
    if (texture) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
}

void GameUtils::removeImageFromeTextureCache(const std::string& plist, const std::string& image) {
    // Takes the frames out of their cache before the texture they refer to. Give the same names as
    // when adding, since the image name is the texture's key.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    TextureCache::getInstance()->removeTextureForKey(image);
}

void GameUtils::addPVRToTextureCache(const std::string& name) {
    // "ui/menu" stands for the pair "ui/menu.plist" and "ui/menu.pvr.ccz".
    addImageToTextureCache(name + ".plist", name + ".pvr.ccz");
}

void GameUtils::removePVRFromTextureCache(const std::string& name) {
    removeImageFromeTextureCache(name + ".plist", name + ".pvr.ccz");
}
