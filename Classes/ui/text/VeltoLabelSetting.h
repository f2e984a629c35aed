#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/text/TextStyle.h"

/// The whole style of a VeltoLabel.
struct VeltoLabelSetting {
    std::string fontName = "ui/cfont_light.ttf";  ///< empty for the system font
    Color4B textColor{255, 255, 255, 255};
    float fontSize = 28;
    Size shadowOffset{};  ///< (0, 0) for no shadow
    Color4B shadowColor{0, 0, 0, 255};
    int outlineSize = 0;
    Color4B outlineColor{0, 0, 0, 255};
    Size dimensions{};  ///< the box; a side of 0 follows the text
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;

    /// Puts every field back to its default.
    void init() { *this = {}; }
};
