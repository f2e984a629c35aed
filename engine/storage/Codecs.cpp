/*
 * Packs and unpacks bytes through zlib and converts them to and from text. `deflate` and `gzip`
 * share `pack` and differ only in the wrapper, while `inflate` takes either and bounds its output.
 * The Base64 functions pass bits through a small buffer, eight at one end and six at the other.
 */
#include "engine/storage/Codecs.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <limits>
#include <new>

namespace codecs {
namespace {

// zlib picks the stream's wrapper by what is added to its window size.
constexpr int kZlibStream = MAX_WBITS;
constexpr int kGzipStream = MAX_WBITS + 16;
// For unpacking only: zlib then tells the two wrappers apart by the header.
constexpr int kEitherStream = MAX_WBITS + 32;
constexpr int kMemoryLevel = 8;

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

// The stream borrows the input, which must outlive it. Zeroed allocator fields make zlib use its
// own.
z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

std::string pack(std::string_view bytes, int wrapper) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, wrapper, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // With room for the worst case, a single call with `Z_FINISH` can complete the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    ::deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace

std::optional<std::string> inflate(std::string_view packed, std::size_t maxSize) {
    if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream = streamOver(packed);
    if (inflateInit2(&stream, kEitherStream) != Z_OK) return std::nullopt;

    std::string bytes;
    std::array<char, 64 * 1024> piece;
    int status = Z_OK;
    // Checking after every piece means that a small input which unpacks to a huge size overshoots
    // the limit by at most one piece. A cut stream leaves the loop too, since zlib reports an
    // error when it can make no progress.
    while (status == Z_OK && bytes.size() <= maxSize) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = ::inflate(&stream, Z_NO_FLUSH);
        bytes.append(piece.data(), piece.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
    return bytes;
}

std::string deflate(std::string_view bytes) {
    return pack(bytes, kZlibStream);
}

std::string gzip(std::string_view bytes) {
    return pack(bytes, kGzipStream);
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay in `bits` and are masked off. The byte 77 gives digit 77 >> 2
        // = 19, "T", and leaves two bits.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    // Fills the last digit with zero bits: the two left of 77 become 16, "Q", and padding makes it
    // "TQ==".
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char character : text) {
        if (kWhiteSpace.find(character) != std::string_view::npos) continue;
        if (character == '=') {
            padded = true;
            continue;
        }
        const std::size_t digit = kBase64Digits.find(character);
        if (digit == std::string_view::npos || padded) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops the older bits. For "TQ" that is 1232 >> 4 = 77, with four filler
            // bits left over.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // A single digit beyond the groups of four holds six bits, too few for a byte.
    const bool endsInLoneDigit = bitCount == 6;
    if (endsInLoneDigit) return std::nullopt;
    return bytes;
}

std::string encodePercent(std::string_view text, std::string_view kept) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        const bool plain = kUnreserved.find(c) != std::string_view::npos || kept.find(c) != std::string_view::npos;
        // Unsigned, so that bytes above 127 print as two digits: a UTF-8 "é" becomes "%C3%A9".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace codecs
