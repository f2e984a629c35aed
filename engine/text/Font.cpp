/*
 * Opens a font with FreeType, lays out lines with raqm and draws single glyphs. Shaping works at
 * one fixed size and divides by it, so its results are in ems and fit any size; rasterize sets the
 * size it is asked for. Both change the size of the one shared face although they are const, so
 * each sets it anew, and calls on one font must not overlap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include <raqm.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr float kSubpixels = 64;  // FreeType's lengths are 26.6 fixed point.
// Large, so that rounding to subpixels hardly matters: one step is 1/16384 em.
constexpr float kShapingPixelsPerEm = 256;

// Fonts leave very different room for accents, and a screen's layout should not depend on that.
constexpr float kMinLineHeight = 1.25f;
constexpr float kShareOfFontLineHeight = 0.72f;

long toSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

bool setSize(FT_Face face, float pixelsPerEm) {
    // A plain character size would be rounded to whole pixels by some fonts.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, toSubpixels(pixelsPerEm), 0, 0};
    return FT_Request_Size(face, &request) == 0;
}

// Replaces the glyph by its outer border and frees the old one. Without a stroker the glyph stays
// as it was, with no outline.
void growByOutline(FT_Library library, FT_Glyph* glyph, float outline) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toSubpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Bitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Font::Bitmap bitmap{Image(coverage.width, coverage.rows), glyph.left, glyph.top};
    for (int y = 0; y < bitmap.image.getHeight(); ++y) {
        for (int x = 0; x < bitmap.image.getWidth(); ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            const uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            // The coverage goes into all four channels, which is white already multiplied by its
            // alpha: half coverage gives 128 four times.
            bitmap.image.setPixel(x, y, Color4B(alpha, alpha, alpha, alpha));
        }
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<const Font> Font::open(const std::string& path) {
    auto font = std::make_shared<Font>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    font->library.reset(library, FT_Done_FreeType);

    // FreeType maps the file, so only the parts that it reads take memory, and the system can take them back; a copy
    // read into memory would be held whole for as long as the font lives.
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    // The library is declared before the face in the class, so the face is destroyed first, as
    // FreeType requires.
    font->face.reset(face, FT_Done_Face);
    if (!FT_IS_SCALABLE(face)) return nullptr;

    // Without this table or a capital height in it, the default of 0.7 em stays. A height of 1434
    // at 2048 units per em also gives about 0.7.
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (metrics && metrics->sCapHeight > 0)
        font->capitalHeight = static_cast<float>(metrics->sCapHeight) / face->units_per_EM;
    return font;
}

std::vector<Font::ShapedGlyph> Font::shape(std::u32string_view line, bool rightToLeft) const {
    const std::vector<uint32_t> characters(line.begin(), line.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // The size must be set before raqm lays out the text, as it measures with the face. An empty
    // line or any failing step gives no glyphs.
    const bool shaped = !line.empty() && setSize(face.get(), kShapingPixelsPerEm) &&
                        raqm_set_text(shaper.get(), characters.data(), characters.size()) &&
                        raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
                        raqm_set_freetype_face(shaper.get(), face.get()) &&
                        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING) && raqm_layout(shaper.get());
    if (!shaped) return {};

    // Turns subpixels at the shaping size into ems: 256 * 64 is 16384, so an advance of 8192
    // becomes 0.5.
    constexpr float kEm = kShapingPixelsPerEm * kSubpixels;
    size_t count = 0;
    // The array belongs to the shaper, so the glyphs are copied out before it is destroyed.
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        glyphs.push_back(
            {glyph.index, glyph.cluster, glyph.x_advance / kEm, Vec2(glyph.x_offset / kEm, glyph.y_offset / kEm)});
    }
    return glyphs;
}

Font::Bitmap Font::rasterize(unsigned index, float pixelsPerEm, float outline) const {
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal edges and leaves the advances alone.
    if (!setSize(face.get(), pixelsPerEm) ||
        FT_Load_Glyph(face.get(), index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) growByOutline(library.get(), &glyph, outline);
    Bitmap bitmap;
    // On success the outline glyph is freed and replaced by the bitmap one; on failure it stays.
    // Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

float Font::getLineHeight() const {
    // A font's own height counts only above about 1.74 em, as 1.25 / 0.72: a font of 1.2 em gets
    // 1.25, one of 2 em gets 1.44.
    return std::max(kMinLineHeight, kShareOfFontLineHeight * face->height / face->units_per_EM);
}

float Font::getBaseline() const {
    // With a line of 1.25 em and capitals of 0.7 em, 0.275 em is left below them and as much
    // above.
    return (getLineHeight() - capitalHeight) / 2;
}
