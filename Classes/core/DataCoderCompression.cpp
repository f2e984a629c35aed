// A packed block is its own size, the original size, and an LZ4 block; or the original bytes where LZ4 saves nothing.

#include <lz4.h>

#include "core/DataCoder.h"
#include "core/LittleEndian.h"

namespace {

constexpr uint32_t kHeaderSize = 8;
constexpr uint64_t kBestLz4Ratio = 255;

}  // namespace

unsigned DataCoder::compressData(const void* source, unsigned length, DataIO& out) {
    if (length > LZ4_MAX_INPUT_SIZE) {
        out.clear();
        return 0;
    }
    std::string_view payload = DataIO(source, length).getChars();
    // With less room than the original takes, LZ4 succeeds only when it pays.
    std::string packed(length > 0 ? length - 1 : 0, '\0');
    packed.resize(LZ4_compress_default(payload.data(), packed.data(), length, packed.size()));
    if (!packed.empty()) payload = packed;

    std::string block;
    little_endian::append<uint32_t>(block, kHeaderSize + payload.size());
    little_endian::append<uint32_t>(block, length);
    block += payload;
    out.assign(block.data(), block.size());
    return out.getSize();
}

unsigned DataCoder::decompressData(const char* data, unsigned length, DataIO& out) {
    std::string_view payload(data, length);
    const uint32_t blockSize = little_endian::take<uint32_t>(payload).value_or(0);
    const uint32_t size = little_endian::take<uint32_t>(payload).value_or(0);
    payload = payload.substr(0, blockSize - kHeaderSize);

    DataIO original;
    const bool plausible = blockSize >= kHeaderSize && blockSize <= length && size >= payload.size() &&
                           size <= LZ4_MAX_INPUT_SIZE && size <= kBestLz4Ratio * payload.size();
    if (plausible && size == payload.size()) {
        original.assign(payload.data(), size);
    } else if (plausible) {
        auto* bytes = reinterpret_cast<char*>(original.resize(size));
        if (LZ4_decompress_safe(payload.data(), bytes, payload.size(), size) != static_cast<int>(size))
            original.clear();
    }
    out = std::move(original);
    return out.getSize();
}
