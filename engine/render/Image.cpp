/*
 * Holds a picture's pixels and converts them between premultiplied and straight alpha. Bytes come
 * in through `load` and `decode`, which picks the decoder by the leading signature, and go out
 * through `savePng`. Rows have no padding, so a pixel starts at byte (y * width + x) * 4. Pixel
 * access does not check its coordinates, so callers must keep them inside the picture.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/ImageFormats.h"
#include "engine/storage/FileUtils.h"

Image::Image(int width, int height, Color4B fill) : width(width), height(height), pixels(_rowBytes() * height) {
    // The vector starts out zeroed, which already is transparent black.
    if (fill == Color4B(0, 0, 0, 0)) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) setPixel(x, y, fill);
    }
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("CCZ!")) return image_formats::decodePackedPvr(bytes);
    if (bytes.starts_with("\x89PNG")) return image_formats::decodePng(bytes);
    if (bytes.starts_with("\xff\xd8")) return image_formats::decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = FileUtils::getInstance()->readFile(file);
    if (!bytes) {
        Log::error("Image: {} is missing", file);
        return std::nullopt;
    }
    auto image = decode(*bytes);
    if (!image) Log::error("Image: {} is damaged, or is no picture", file);
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    const auto bytes = image_formats::encodePng(*this);
    return bytes && FileUtils::getInstance()->writeFile(fullPath, *bytes);
}

bool Image::isOpaque() const {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += kBytesPerPixel) {
        if (pixels[alpha] != 255) return false;
    }
    // An empty picture has no pixel that fails the test, yet it does not count as opaque.
    return !isEmpty();
}

Color4B Image::getPixel(int x, int y) const {
    const uint8_t* pixel = getRow(y) + x * kBytesPerPixel;
    return Color4B(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::setPixel(int x, int y, Color4B color) {
    uint8_t* pixel = getRow(y) + x * kBytesPerPixel;
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
}

void Image::premultiply() {
    for (size_t red = 0; red < pixels.size(); red += kBytesPerPixel) {
        const int alpha = pixels[red + 3];
        // Most pixels of a sheet are clear or solid, which the sum below would leave black or as they are.
        if (alpha == 255) continue;
        if (alpha == 0) {
            std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(red), 3, uint8_t{0});
            continue;
        }
        // Adding 127 rounds to nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
        // division would give 50.
        for (size_t i = red; i < red + 3; ++i) pixels[i] = static_cast<uint8_t>((pixels[i] * alpha + 127) / 255);
    }
}

Image Image::withStraightAlpha() const {
    Image copy = *this;
    for (size_t red = 0; red < pixels.size(); red += kBytesPerPixel) {
        const int alpha = pixels[red + 3];
        // Skipping clear pixels avoids a division by zero; the copy keeps their bytes.
        if (alpha == 0) continue;
        for (size_t i = red; i < red + 3; ++i) {
            // 51 at alpha 128 gives 13069 / 128 = 102, so a round trip can be slightly off. The
            // cap is for a channel above its alpha: 200 at alpha 100 would give 510.
            copy.pixels[i] = static_cast<uint8_t>(std::min(255, (pixels[i] * 255 + alpha / 2) / alpha));
        }
    }
    return copy;
}
