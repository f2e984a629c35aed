#pragma once

#include <map>
#include <tuple>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/render/Texture2D.h"

class Font;

/// The glyphs drawn so far, of all fonts and sizes together, so that neighbouring labels make one draw call.
/// When its pages are full it starts afresh; a label keeps alive the pages that it still uses.
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    struct Glyph {
        RefPtr<Texture2D> page;  // null for a glyph that shows nothing
        Rect texCoords;
        Rect box;  // in pixels from the glyph's origin, y up
    };

    /// See `Font::rasterize`. The result is valid until the next call.
    const Glyph& getGlyph(const Font& font, unsigned index, float pixelsPerEm, float outline);

private:
    // Half as high as wide, 2 MB: one such page holds all the glyphs of the home screen or of a game.
    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 512;
    static constexpr int kMaxPages = 4;
    /// Clear pixels around each glyph, for filtering to fade into.
    static constexpr int kMargin = 1;

    using Key = std::tuple<const Font*, unsigned, float, float>;

    Glyph _place(Image image, int left, int top);
    void _makeRoom(int width, int height);

    std::map<Key, Glyph> glyphs;
    // Glyphs fill the newest page in rows.
    RefPtr<Texture2D> page;
    int pageCount = 0;
    int nextX = 0;
    int rowY = 0;
    int rowHeight = 0;
};
