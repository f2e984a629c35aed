#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Codecs.h"

namespace pictures {

/// Red at the top left, green at the top right, blue at the bottom left and yellow at the bottom right.
inline Image quarters(int width, int height) {
    constexpr Color3B kColors[2][2] = {{Colors::kRed, Colors::kGreen}, {Colors::kBlue, Colors::kYellow}};
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, kColors[2 * y / height][2 * x / width]);
    }
    return image;
}

/// The bytes of a ".pvr.ccz" file.
inline std::string packedPvr(const Image& image, bool premultiplied = true) {
    const auto littleEndian = [](size_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    std::string pvr = "PVR\x03" + littleEndian(premultiplied ? 2 : 0) + "rgba\x08\x08\x08\x08";
    for (const int field : {0, 0, image.getHeight(), image.getWidth(), 1, 1, 1, 1, 0}) pvr += littleEndian(field);
    pvr.append(reinterpret_cast<const char*>(image.getRow(0)), image.getWidth() * image.getHeight() * 4);

    const std::string length = littleEndian(pvr.size());
    return std::string("CCZ!\0\0\0\2\0\0\0\0", 12) + std::string(length.rbegin(), length.rend()) + codecs::deflate(pvr);
}

/// Puts a node's bottom left corner at a point of its new parent.
template <typename T>
T* place(Node* parent, T* node, Vec2 corner) {
    node->setAnchorPoint(Anchor::kBottomLeft);
    node->setPosition(corner);
    parent->addChild(node);
    return node;
}

/// A sprite of an unfiltered picture, so that its edges stay exact when it is stretched.
inline Sprite* spriteOf(Image image) {
    Sprite* sprite = Sprite::createWithTexture(Texture2D::create(std::move(image)));
    sprite->getTexture()->setAliasTexParameters();
    return sprite;
}

}  // namespace pictures
