/*
 * Computes MD5 digests and converts them to and from hexadecimal text. The constructors and
 * generateMD5() fill the same digest bytes, which toString() prints and operator+ combines.
 */
#include "core/MD5Utils.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

#include "core/DataCoder.h"

MD5Utils::MD5Utils(const unsigned long words[4]) {
    // The lowest byte of a word comes first, as MD5 orders them: 0x67452301 gives 01, 23, 45, 67.
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
}

MD5Utils::MD5Utils(const char* hex) {
    const std::string text = hex ? hex : "";
    // Null or fewer than two digits per byte leaves the digest as it was initialised; extra text
    // is ignored.
    if (text.size() < 2 * digest.size()) return;
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(_httoi(text.substr(2 * i, 2).c_str()));
}

std::string MD5Utils::getMD5(const std::string& text, bool upperCase) {
    MD5Utils md5;
    md5.generateMD5(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    return upperCase ? DataCoder::toUpperCase(md5.toString()) : md5.toString();
}

void MD5Utils::generateMD5(const unsigned char* data, int length) {
    md5_context context;
    md5_starts(&context);
    // A negative length counts as 0 and gives the digest of empty input.
    md5_update(&context, data, std::max(length, 0));
    md5_finish(&context, digest.data());
}

std::string MD5Utils::toString() const {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Combines by exclusive or, so the order does not matter and a digest added to itself gives all
// zeros.
MD5Utils MD5Utils::operator+(const MD5Utils& other) const {
    MD5Utils sum;
    std::ranges::transform(digest, other.digest, sum.digest.begin(), std::bit_xor<uint8_t>());
    return sum;
}

int MD5Utils::_httoi(const char* hex) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string_view text = hex;
    if (text.starts_with("0X")) text.remove_prefix(2);
    unsigned value = 0;
    // Reading stops at the first character outside kDigits: "1f" gives 31, "7g" gives 7.
    for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) value = 16 * value + kDigits.find(digit);
    return static_cast<int>(value);
}
