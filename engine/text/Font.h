#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// A TrueType or OpenType font, at any size.
class Font {
public:
    /// Lengths are in ems.
    struct ShapedGlyph {
        unsigned index;
        size_t character;  // the first one in the text that it stands for
        float advance;
        Vec2 offset;
    };

    /// White, with the glyph in its alpha.
    struct Bitmap {
        Image image;
        int left = 0;  // from the glyph's origin to the image's top left corner, y up
        int top = 0;
    };

    /// The font in this file, which is read as glyphs are needed; null when it is missing or no scalable font.
    static std::shared_ptr<const Font> open(const std::string& path);

    /// The glyphs of one line, left to right, joined, kerned and reordered as their scripts demand.
    std::vector<ShapedGlyph> shape(std::u32string_view line, bool rightToLeft) const;
    /// With an `outline`, in pixels, the glyph is grown by that much on all sides.
    Bitmap rasterize(unsigned glyph, float pixelsPerEm, float outline) const;

    /// In ems.
    float getLineHeight() const;
    /// From the bottom of a line to its baseline, in ems, such that capitals and digits stand in its middle.
    float getBaseline() const;

private:
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    float capitalHeight = 0.7f;
};
