#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class VeltoValueMap;

/// One row of an animation table: which sprite frames an animation shows, and how fast.
struct AnimLoaderInfo {
    /// Frame numbers, both ends included; counts down when `to` is the smaller.
    struct Range {
        int16_t from = 0;
        int16_t to = 0;
    };

    void clear() { *this = {}; }

    /// False for a row without frames.
    bool loadFromDataMap(const VeltoValueMap& row);

    std::string id;
    std::string res;  ///< format of the frame names, with one integer conversion
    std::vector<Range> frames;
    float interval = 0;  ///< seconds per frame
    int loop = 1;
    bool restore = false;  ///< end on an empty frame, then give the sprite its own frame back
    Vec2 offset;
};
