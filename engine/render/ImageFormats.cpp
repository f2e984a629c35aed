#include "engine/render/ImageFormats.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>
namespace image_formats {
namespace {

namespace ccz {
constexpr size_t kCompressionAt = 4;  // two bytes, 0 for zlib
constexpr size_t kLengthAt = 12;
constexpr size_t kHeaderSize = 16;
}  // namespace ccz

namespace pvr {
constexpr std::string_view kMagic = "PVR\x03";
constexpr std::string_view kRgba8888 = "rgba\x08\x08\x08\x08";
constexpr uint32_t kPremultipliedFlag = 2;
constexpr size_t kFlagsAt = 4;
constexpr size_t kPixelFormatAt = 8;
constexpr size_t kHeightAt = 24;
constexpr size_t kWidthAt = 28;
constexpr size_t kMetadataSizeAt = 48;
constexpr size_t kHeaderSize = 52;
}  // namespace pvr

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t readUint32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

uint32_t readLittleEndian(std::string_view bytes, size_t at) {
    return SDL_SwapLE32(readUint32(bytes, at));
}
uint32_t readBigEndian(std::string_view bytes, size_t at) {
    return SDL_SwapBE32(readUint32(bytes, at));
}

bool isUsableSide(int64_t pixels) {
    return pixels > 0 && pixels <= Image::kMaxSide;
}

// The loader is the format's own: left to guess, SDL_image takes bytes for whatever they hold, a drawing included.
std::optional<Image> decodeWithSdl(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(stream ? load(stream) : nullptr, SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!decoded || !isUsableSide(decoded->w) || !isUsableSide(decoded->h)) return std::nullopt;

    // Converted straight into the picture where the format allows, so that a screen's background is not held in
    // memory three times over while it loads.
    Image image(decoded->w, decoded->h);
    const int pitch = decoded->w * Image::kBytesPerPixel;
    // A colour key (a PNG's clear colour) is only applied by converting the whole surface.
    if (SDL_HasColorKey(decoded.get()) ||
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.getRow(0), pitch) != 0) {
        const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!rgba) return std::nullopt;
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(image.getRow(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, pitch);
        }
    }
    decoded.reset();
    image.premultiply();
    return image;
}

/// Unpacks a zlib stream piece by piece, so that a sheet's megabytes go straight to where they stay.
class Unpacker {
public:
    explicit Unpacker(std::string_view packed) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        stream.avail_in = static_cast<uInt>(packed.size());
        status = inflateInit(&stream);
    }
    Unpacker(const Unpacker&) = delete;
    ~Unpacker() { inflateEnd(&stream); }

    /// False when the stream holds less, or is garbled.
    bool read(void* out, size_t size) {
        stream.next_out = static_cast<Bytef*>(out);
        stream.avail_out = static_cast<uInt>(size);
        while (status == Z_OK && stream.avail_out > 0) status = inflate(&stream, Z_NO_FLUSH);
        // The buffer is the caller's, and may be gone before the next read.
        stream.next_out = nullptr;
        return stream.avail_out == 0;
    }

    bool skip(size_t size) {
        char piece[4096];
        for (; size > sizeof piece; size -= sizeof piece) {
            if (!read(piece, sizeof piece)) return false;
        }
        return read(piece, size);
    }

    /// Whether all has been read, and has the stream's checksum.
    bool isAtEnd() { return !skip(1) && status == Z_STREAM_END; }

private:
    z_stream stream{};
    int status = Z_OK;
};

std::optional<Image> decodePvr(Unpacker& file, uint32_t fileSize) {
    std::string header(pvr::kHeaderSize, 0);
    if (!file.read(header.data(), header.size()) || !header.starts_with(pvr::kMagic)) return std::nullopt;
    if (!header.substr(pvr::kPixelFormatAt).starts_with(pvr::kRgba8888)) return std::nullopt;
    const uint32_t width = readLittleEndian(header, pvr::kWidthAt);
    const uint32_t height = readLittleEndian(header, pvr::kHeightAt);
    if (!isUsableSide(width) || !isUsableSide(height)) return std::nullopt;

    const uint64_t metadataSize = readLittleEndian(header, pvr::kMetadataSizeAt);
    const size_t pixelBytes = size_t{width} * height * Image::kBytesPerPixel;
    const uint64_t pixelsEnd = pvr::kHeaderSize + metadataSize + pixelBytes;
    if (pixelsEnd > fileSize || !file.skip(metadataSize)) return std::nullopt;

    Image image(static_cast<int>(width), static_cast<int>(height));
    if (!file.read(image.getRow(0), pixelBytes) || !file.skip(fileSize - pixelsEnd) || !file.isAtEnd())
        return std::nullopt;
    if (!(readLittleEndian(header, pvr::kFlagsAt) & pvr::kPremultipliedFlag)) image.premultiply();
    return image;
}

}  // namespace

// SDL_image makes up the missing rest of a cut file, so these two look for the end mark themselves.

std::optional<Image> decodePng(std::string_view bytes) {
    if (bytes.rfind("IEND") == std::string_view::npos) return std::nullopt;
    return decodeWithSdl(bytes, IMG_LoadPNG_RW);
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const size_t lastScan = bytes.rfind("\xff\xda");
    if (bytes.find("\xff\xd9", lastScan) == std::string_view::npos) return std::nullopt;
    return decodeWithSdl(bytes, IMG_LoadJPG_RW);
}

std::optional<Image> decodePackedPvr(std::string_view bytes) {
    if (bytes.size() < ccz::kHeaderSize || readBigEndian(bytes, ccz::kCompressionAt) >> 16 != 0) return std::nullopt;
    Unpacker file(bytes.substr(ccz::kHeaderSize));
    return decodePvr(file, readBigEndian(bytes, ccz::kLengthAt));
}

std::optional<std::string> encodePng(const Image& image) {
    if (image.isEmpty()) return std::nullopt;
    Image straight = image.withStraightAlpha();
    const int pitch = image.getWidth() * Image::kBytesPerPixel;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.getRow(0), image.getWidth(), image.getHeight(),
                                                             32, pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, false) != 0) return std::nullopt;
    return bytes;
}

}  // namespace image_formats
