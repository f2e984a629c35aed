#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Compression and text encodings of bytes, which are carried in strings.
namespace codecs {

inline constexpr std::size_t kMaxInflatedSize = std::size_t{256} << 20;

/// Unpacks a zlib or a gzip stream. Nothing when it is cut, garbled or unpacks to more than `maxSize` bytes.
std::optional<std::string> inflate(std::string_view packed, std::size_t maxSize = kMaxInflatedSize);
/// Packs into a zlib stream.
std::string deflate(std::string_view bytes);
/// Packs into a gzip stream.
std::string gzip(std::string_view bytes);

std::string encodeBase64(std::string_view bytes);
/// White space is skipped and padding is optional. Nothing for any other foreign character or a cut text.
std::optional<std::string> decodeBase64(std::string_view text);

/// For a part of a URL: every byte but letters, digits, "-._~" and those of `kept` becomes %XX.
std::string encodePercent(std::string_view text, std::string_view kept = "");

}  // namespace codecs
