/*
 * Builds and moves the four corners of a quad, and works out premultiplied vertex colours.
 */
#include "engine/render/Quad.h"

Quad Quad::fromRect(const Rect& rect, const Rect& texCoords, Color4B color) {
    // Positions count y upwards and texture coordinates downwards, so the bottom corners take the
    // greatest texture y.
    return {
        .bottomLeft = {{rect.getMinX(), rect.getMinY()}, {texCoords.getMinX(), texCoords.getMaxY()}, color},
        .bottomRight = {{rect.getMaxX(), rect.getMinY()}, {texCoords.getMaxX(), texCoords.getMaxY()}, color},
        .topLeft = {{rect.getMinX(), rect.getMaxY()}, {texCoords.getMinX(), texCoords.getMinY()}, color},
        .topRight = {{rect.getMaxX(), rect.getMaxY()}, {texCoords.getMaxX(), texCoords.getMinY()}, color},
    };
}

void Quad::transform(const Affine& by) {
    for (Vertex* corner : {&bottomLeft, &bottomRight, &topLeft, &topRight})
        corner->position = by.apply(corner->position);
}

Color4B Material::vertexColor(Color3B tint, uint8_t opacity) {
    // The product is an int, so it does not wrap at 255: 200 at opacity 128 gives 25727 / 255 =
    // 100.
    const auto faded = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return Color4B(faded(tint.r), faded(tint.g), faded(tint.b), opacity);
}
