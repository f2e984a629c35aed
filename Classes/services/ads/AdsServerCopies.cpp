/*
 * Keeps the three version numbers in one encoded file as 12 bytes, lowest byte first, whatever the
 * machine's own byte order.
 */
#include "services/ads/AdsServerCopies.h"

#include "core/DataCoder.h"

namespace adsServerCopies {
namespace {

constexpr size_t kIntSize = 4;

int intAt(std::span<const uint8_t> bytes, size_t index) {
    // Number 1, for example, needs 8 bytes; a shorter file gives 0 for it.
    if (bytes.size() < (index + 1) * kIntSize) {
        return 0;
    }
    uint32_t bits = 0;
    for (size_t byte = 0; byte < kIntSize; ++byte) {
        // Widened to unsigned first, so that shifting the top byte by 24 can't overflow a signed
        // int.
        bits |= uint32_t{bytes[index * kIntSize + byte]} << (8 * byte);
    }
    return static_cast<int>(bits);
}

}  // namespace

std::string pathOf(const char* file) {
    return DataCoder::getInstance()->getUserDataPath() + file;
}

std::optional<Version> readVersion() {
    DataIO file;
    if (!DataCoder::readDataFromEncodeBinFile(pathOf(kSetting), file, true) || file.getSize() < kIntSize) {
        return std::nullopt;
    }
    return Version{intAt(file.getBytes(), 0), intAt(file.getBytes(), 1), intAt(file.getBytes(), 2)};
}

bool writeVersion(const Version& version) {
    std::vector<uint8_t> bytes;
    // This order must match the indexes in `readVersion`.
    for (const int number : {version.need, version.version, version.control}) {
        for (size_t byte = 0; byte < kIntSize; ++byte) {
            bytes.push_back(static_cast<uint8_t>(number >> (8 * byte)));
        }
    }
    return DataCoder::writeDataToEncodeBinFile(pathOf(kSetting), bytes.data(), static_cast<unsigned>(bytes.size()),
                                               true);
}

}  // namespace adsServerCopies
