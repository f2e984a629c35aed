/*
 * Keeps one picture for each combination of font, glyph, size and outline, so a repeated request
 * costs a map lookup. A miss rasterizes the glyph and packs it into the newest page, left to right
 * in rows.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

const GlyphAtlas::Glyph& GlyphAtlas::getGlyph(const Font& font, unsigned index, float pixelsPerEm, float outline) {
    const Key key{&font, index, pixelsPerEm, outline};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    Font::Bitmap bitmap = font.rasterize(index, pixelsPerEm, outline);
    // Placed before the map is written, because making room may clear the map.
    Glyph glyph = _place(std::move(bitmap.image), bitmap.left, bitmap.top);
    return glyphs[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::_place(Image image, int left, int top) {
    const int width = image.getWidth() + 2 * kMargin;
    const int height = image.getHeight() + 2 * kMargin;
    if (image.isEmpty() || width > kPageWidth || height > kPageHeight) return {};

    _makeRoom(width, height);
    page->patch(nextX + kMargin, rowY + kMargin, std::move(image));
    constexpr float kTexelWide = 1.f / kPageWidth;
    constexpr float kTexelHigh = 1.f / kPageHeight;
    // Both rectangles take in the margin. An image 10 by 12 with left 1 and top 9 gets a box 12 by
    // 14 from (0, -4), so it reaches up to y = 10.
    Glyph glyph{.page = page,
                .texCoords = Rect(nextX * kTexelWide, rowY * kTexelHigh, width * kTexelWide, height * kTexelHigh),
                .box = Rect(left - kMargin, top + kMargin - height, width, height)};
    nextX += width;
    rowHeight = std::max(rowHeight, height);
    return glyph;
}

void GlyphAtlas::_makeRoom(int width, int height) {
    if (nextX + width > kPageWidth) {
        rowY += rowHeight;
        nextX = rowHeight = 0;
    }
    if (page && rowY + height <= kPageHeight) return;

    if (pageCount == kMaxPages) {
        glyphs.clear();
        pageCount = 0;
    }
    page = Texture2D::createBlank(kPageWidth, kPageHeight);
    ++pageCount;
    nextX = rowY = rowHeight = 0;
}
