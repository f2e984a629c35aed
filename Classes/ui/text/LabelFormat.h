#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// The labels' small format language. Formats come from translations, so one that does not fit its values gives odd
/// text and nothing worse.
namespace label_format {

/// A number or a text, as it appears in a label.
template <typename T>
std::string toText(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return fmt::format("{:g}", value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? value : "";
    } else {
        return std::string(value);
    }
}

/// "%d", "%s" and "%f" each take the next value. Any other pair, "%%" included, stays as it is, and so does one that
/// finds no value left. A '%' at the very end is dropped.
std::string fill(std::string_view format, std::initializer_list<std::string> values);

}  // namespace label_format
