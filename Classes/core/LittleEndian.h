#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as the stored files hold them, whatever the machine's byte order.
namespace little_endian {

template <class T>
requires std::is_arithmetic_v<T>
void append(std::string& bytes, T value) {
    auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
    bytes.append(raw.data(), raw.size());
}

/// Takes a number off the front of `bytes`; nothing when too few are left.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> take(std::string_view& bytes) {
    std::array<char, sizeof(T)> raw{};
    if (bytes.copy(raw.data(), raw.size()) < raw.size()) return std::nullopt;
    bytes.remove_prefix(raw.size());
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
    return std::bit_cast<T>(raw);
}

}  // namespace little_endian
