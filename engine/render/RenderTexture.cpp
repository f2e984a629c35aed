/*
 * Ties a render target to a sprite that shows its texture, and has the renderer redirect drawing
 * into that target. `initWithSize` must succeed before drawing or reading, since those methods
 * dereference the target. Each begin needs its `end`, which closes the renderer's latest open
 * list; `capture` makes the pair itself.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Director.h"

namespace {

Renderer& renderer() {
    return Director::getInstance()->getRenderer();
}

uint8_t toByte(float component) {
    // 0.5 gives 127.5, which `lround` takes to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.f, 1.f) * 255));
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* node = createRef<RenderTexture>();
    return node->initWithSize(width, height) ? node : nullptr;
}

// Defined here because the header only declares `RenderTarget`, and `unique_ptr` needs the whole
// type to delete it.
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) return false;
    target = std::make_unique<RenderTarget>(width, height);
    sprite = Sprite::createWithTexture(target->getTexture());
    addChild(sprite);
    return true;
}

void RenderTexture::begin() {
    renderer().beginTarget(*target, std::nullopt);
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    const Color3B color(toByte(red), toByte(green), toByte(blue));
    // Premultiplied like the pixels around it: red 1 at alpha 0.5 becomes (128, 0, 0, 128).
    renderer().beginTarget(*target, Material::vertexColor(color, toByte(alpha)));
}

void RenderTexture::end() {
    renderer().endTarget();
}

void RenderTexture::capture(Node& node) {
    beginWithClear(0, 0, 0, 0);
    node.visit(renderer(), Affine());
    end();
}

Image RenderTexture::newImage() const {
    return target->read();
}

bool RenderTexture::saveToFile(const std::string& fullPath) const {
    return newImage().savePng(fullPath);
}
