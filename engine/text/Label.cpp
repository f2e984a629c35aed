/*
 * Shows a text in stages, each kept until its input changes. A change of text, font or style lays
 * the text out at once through _layOut, which also zeroes rasterScale to mark the quads out of
 * date. The next draw that shows anything rebuilds the quads from the shared atlas at the scale it
 * needs, then hands the renderer the shadow, the outline and the fill, in that order. Colours and
 * the shadow's offset are read while drawing, so changing them needs no new layout.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphAtlas.h"

namespace {

/// A label enlarged beyond this gets glyphs of twice the size. Following the scale more closely would fill the atlas
/// during every zoom.
constexpr float kBlurryScale = 1.3f;
// Limits the size of the glyphs asked of the atlas; beyond it, they are stretched.
constexpr float kMaxPixelsPerEm = 512;

bool arabic = false;

}  // namespace

Label* Label::create() {
    return createRef<Label>();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    Label* label = create();
    return label->initWithTTF({fontFile, fontSize}, text) ? label : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, float fontSize) {
    return createWithTTF(text, "", fontSize);
}

void Label::setArabic(bool on) {
    arabic = on;
}

bool Label::isArabic() {
    return arabic;
}

Label::Label() {
    setAnchorPoint(Anchor::kCentre);
}

bool Label::initWithTTF(const TTFConfig& config, const std::string& firstText, TextHAlignment alignment,
                        float maxLineWidth) {
    style.hAlignment = alignment;
    style.maxLineWidth = maxLineWidth;
    text = firstText;
    return setTTFConfig(config);
}

void Label::setString(const std::string& newText) {
    if (newText == text) return;
    text = newText;
    _layOut();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    // Loaded into a local first, so that the early return leaves the font, file name and size as
    // they were.
    std::shared_ptr<const Font> loaded;
    if (!config.fontFilePath.empty()) {
        loaded = FontCache::getInstance()->getFont(config.fontFilePath);
        if (!loaded) return false;
    }
    font = std::move(loaded);
    fontFile = config.fontFilePath;
    style.fontSize = config.fontSize;
    _layOut();
    return true;
}

// Serves the style setters through a pointer to the field. Setting the value already held returns
// early and keeps the layout and quads.
template <typename T>
void Label::_setStyle(T TextStyle::*field, T value) {
    if (style.*field == value) return;
    style.*field = value;
    _layOut();
}

void Label::setSystemFontSize(float size) {
    _setStyle(&TextStyle::fontSize, size);
}

float Label::getLineHeight() const {
    return _font() ? _font()->getLineHeight() * style.fontSize : 0;
}

void Label::enableShadow(Color4B color, Size offset) {
    shadowEnabled = true;
    shadowColor = color;
    shadowOffset = offset;
}

// A new colour shows at the next draw without a layout; only a changed size needs one. A negative
// size counts as no outline.
void Label::enableOutline(Color4B color, float size) {
    outlineColor = color;
    _setStyle(&TextStyle::outlineSize, std::max(size, 0.f));
}

void Label::setDimensions(float width, float height) {
    _setStyle(&TextStyle::box, Size(width, height));
}

void Label::setMaxLineWidth(float width) {
    _setStyle(&TextStyle::maxLineWidth, width);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    _setStyle(&TextStyle::hAlignment, horizontal);
    _setStyle(&TextStyle::vAlignment, vertical);
}

void Label::enableWrap(bool enabled) {
    _setStyle(&TextStyle::wrap, enabled);
}

void Label::setLineBreakWithoutSpace(bool enabled) {
    _setStyle(&TextStyle::breakWithoutSpace, enabled);
}

void Label::setAdditionalKerning(float spacing) {
    _setStyle(&TextStyle::letterSpacing, spacing);
}

void Label::setLineSpacing(float spacing) {
    _setStyle(&TextStyle::lineSpacing, spacing);
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (layout.glyphs.empty() || getDisplayedOpacity() == 0) return;

    // The length of the transformed x axis is the label's scale, however it is turned. At a pixel
    // scale of 2 and font size 20, a label scaled by 1.2 wants 2, and one scaled by 1.5 wants 4,
    // which is 80 pixels per em. The division is sound because a layout with glyphs has a font
    // size above 0.
    const float zoom = std::hypot(toWorld.a, toWorld.b) > kBlurryScale ? 2 : 1;
    const float wantedScale = std::min(renderer.getPixelScale() * zoom, kMaxPixelsPerEm / style.fontSize);
    if (wantedScale != rasterScale) {
        rasterScale = wantedScale;
        fillQuads = _rasterize(0);
        outlineQuads = style.outlineSize > 0 ? _rasterize(style.outlineSize) : GlyphQuads();
    }

    if (shadowEnabled) {
        const Vec2 offset(shadowOffset.width, shadowOffset.height);
        // The outlined glyphs are the larger shape, so where they exist the shadow is cast by
        // them.
        _drawGlyphs(renderer, toWorld, offset, outlineQuads.empty() ? fillQuads : outlineQuads, shadowColor);
    }
    _drawGlyphs(renderer, toWorld, Vec2(), outlineQuads, outlineColor);
    _drawGlyphs(renderer, toWorld, Vec2(), fillQuads, textColor);
}

const Font* Label::_font() const {
    return font ? font.get() : FontCache::getInstance()->getSystemFont();
}

void Label::_layOut() {
    // Without text, a positive size or a font there is nothing to shape: the layout then has no
    // glyphs or lines, and the content size is the bare box.
    const bool showsText = !text.empty() && style.fontSize > 0 && _font();
    layout = showsText ? TextLayout::make(text, *_font(), style) : TextLayout{{}, style.box, 0};
    // Needed even when the scale stays the same, since draw compares nothing but the scale to
    // decide whether the quads still hold.
    rasterScale = 0;
    setContentSize(layout.size);
}

Label::GlyphQuads Label::_rasterize(float outlineSize) const {
    GlyphQuads quads;
    for (const TextLayout::Glyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::getInstance()->getGlyph(
            *_font(), placed.index, style.fontSize * rasterScale, outlineSize * rasterScale);
        // Spaces, for example, have no picture. Their width is already in the positions of the
        // glyphs after them.
        if (!glyph.page) continue;
        // On whole pixels, a glyph reaches the screen unfiltered.
        const Vec2 corner = glyph.box.origin +
                            Vec2(std::round(placed.origin.x * rasterScale), std::round(placed.origin.y * rasterScale));
        // Back to design pixels, which toWorld expects. At a rasterScale of 2, an origin at 10.3
        // rounds to pixel 21; with a glyph box that starts 1 pixel to its left, the quad begins at
        // 20 / 2 = 10.
        const Rect box(corner.x / rasterScale, corner.y / rasterScale, glyph.box.size.width / rasterScale,
                       glyph.box.size.height / rasterScale);
        quads.push_back({glyph.page, Quad::fromRect(box, glyph.texCoords, Color4B())});
    }
    return quads;
}

void Label::_drawGlyphs(Renderer& renderer, Affine toWorld, Vec2 offset, const GlyphQuads& glyphs,
                        Color4B color) const {
    // Snapping a label that is being scaled or turned would make it tremble.
    const bool unscaled = toWorld.a == 1 && toWorld.d == 1;
    const Vec2 origin = unscaled ? renderer.snapToPixel(toWorld.apply(offset)) : toWorld.apply(offset);
    toWorld.tx = origin.x;
    toWorld.ty = origin.y;

    // Multiplies two values from 0 to 255 as if they were fractions: 255 leaves the other
    // unchanged, and 128 with 128 gives 64.
    const auto times = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
    const Color3B tint = getDisplayedColor();
    const Color4B vertexColor =
        Material::vertexColor(Color3B(times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b)),
                              times(color.a, getDisplayedOpacity()));
    for (const GlyphQuad& glyph : glyphs) {
        renderer.addQuads({.texture = glyph.page.get()}, getGlobalZOrder(), {&glyph.quad, 1}, toWorld, vertexColor);
    }
}
