#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// A picture in memory: premultiplied RGBA, four bytes a pixel, rows top first.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// `fill` is premultiplied.
    Image(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));

    /// Decodes a PNG, a JPEG or a packed PVR, told apart by their contents. Nothing when the bytes are cut or garbled.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads and decodes a file found through the search paths. A failure is logged as an error.
    static std::optional<Image> load(const std::string& file);
    /// Writes a PNG with alpha. False when it could not be written.
    bool savePng(const std::string& fullPath) const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;

    /// `y` counts from the top.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
    uint8_t* getRow(int y) { return pixels.data() + _rowBytes() * y; }
    const uint8_t* getRow(int y) const { return pixels.data() + _rowBytes() * y; }

    /// For pixels that were filled in with straight alpha.
    void premultiply();
    /// A copy for files and libraries that expect straight alpha.
    Image withStraightAlpha() const;

private:
    size_t _rowBytes() const { return static_cast<size_t>(width) * kBytesPerPixel; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
