#pragma once

#include <string>
#include <string_view>

/// What laying out a text needs to know about its characters.
namespace unicode {

/// A byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// True when the paragraph's first letter is Hebrew or Arabic.
bool runsRightToLeft(std::u32string_view paragraph);

/// Lines break after spaces and hyphens, and between the characters of scripts that are written without spaces.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace unicode
