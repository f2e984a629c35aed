#pragma once

#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

class Font;

/// A text broken into lines, shaped and aligned. It does not depend on the window's scale.
struct TextLayout {
    struct Glyph {
        unsigned index;  // in the font
        Vec2 origin;     // on the baseline, from the text's bottom left corner
    };

    std::vector<Glyph> glyphs;  // line by line, left to right
    Size size;
    int lineCount = 0;

    /// Each paragraph of the UTF-8 `text` runs in the direction of its first letter.
    static TextLayout make(const std::string& text, const Font& font, const TextStyle& style);
};
