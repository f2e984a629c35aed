#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// What a sprite sheet's ".plist" says. Measures are in design pixels, with the meanings of `SpriteFrame`.
struct SheetFile {
    struct Frame {
        std::string name;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;
    };

    std::vector<Frame> frames;
    std::string textureFileName;  // in the sheet's own folder
    float scale = 1;              // texture pixels per design pixel

    /// Nothing when the text is no sheet, or one of its frames is incomplete.
    static std::optional<SheetFile> parse(std::string_view xml);
};
