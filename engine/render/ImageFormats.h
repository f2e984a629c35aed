#pragma once

#include "engine/render/Image.h"

/// The file formats behind `Image`. Each function gives nothing when it fails.
namespace image_formats {

std::optional<Image> decodePng(std::string_view bytes);
std::optional<Image> decodeJpeg(std::string_view bytes);
/// A ".pvr.ccz": a 16-byte header, then a zlib stream that holds a PVR 3 file of RGBA8888 pixels.
std::optional<Image> decodePackedPvr(std::string_view bytes);

std::optional<std::string> encodePng(const Image& image);

}  // namespace image_formats
