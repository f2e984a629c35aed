#pragma once

#include "engine/base/Geometry.h"

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

/// Everything but the font and the text that decides where a label's glyphs go. Lengths are design pixels.
struct TextStyle {
    float fontSize = 12;
    Size box;                // a side of 0 follows the text
    float maxLineWidth = 0;  // where lines wrap when the box has no width; 0 for nowhere
    bool wrap = true;
    bool breakWithoutSpace = false;
    float letterSpacing = 0;
    float lineSpacing = 0;
    float outlineSize = 0;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};
