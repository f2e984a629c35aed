#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"

/// The pictures of a skeleton, by name.
class SkeletonAtlas {
public:
    struct Region {
        RefPtr<Texture2D> page;
        Rect rect;  // its top left corner in the page, and its size upright
        bool rotated = false;
        std::optional<Size> untrimmedSize;
        Vec2 offset;  // what was trimmed from the left and the bottom

        Size getFullSize() const { return untrimmedSize.value_or(rect.size); }
        /// The picture at its own size, with the middle of the untrimmed picture at the origin.
        Quad toQuad() const;
    };

    /// Also loads the pages. A failure is logged as an error.
    static std::optional<SkeletonAtlas> load(const std::string& file);

    /// Null for an unknown name.
    const Region* find(const std::string& name) const;

private:
    /// Gives what is wrong with the text, or "".
    std::string _read(const std::string& text, const std::string& folder);

    std::map<std::string, Region> regions;
};
