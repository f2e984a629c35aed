/*
 * Decodes UTF-8 and answers, from short tables of character ranges, which way a paragraph runs and
 * where a line may break. Malformed input does not stop the decoding: it leaves a replacement
 * character and goes on with the bytes that remain.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <bit>
#include <span>

namespace unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kRightToLeftLetters[] = {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFC}};
constexpr Range kLeftToRightLetters[] = {{U'A', U'Z'},     {U'a', U'z'},     {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
                                         {0x00F8, 0x058F}, {0x0900, 0x1FFF}, {0x3040, 0xD7FF}};
constexpr Range kWrittenWithoutSpaces[] = {{0x2E80, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}};

constexpr std::u32string_view kNeverStartsLine = U",.!?:;)、。，．！？：；）」』ー…";
constexpr std::u32string_view kNeverEndsLine = U"(（「『";

bool isIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [=](Range range) { return range.first <= character && character <= range.last; });
}

/// Takes one character off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes. None means ASCII; a single one marks a
    // continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the lead byte's payload; each further byte adds six bits. For C3 A9 that is 3, then 3
    // * 64 + 41 = 233, which is é.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place to begin the next character: C3 followed by
        // A gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(takeCharacter(text));
    return characters;
}

bool runsRightToLeft(std::u32string_view paragraph) {
    // Digits, spaces and ASCII punctuation are in neither table and decide nothing.
    for (const char32_t character : paragraph) {
        if (isIn(kRightToLeftLetters, character)) return true;
        if (isIn(kLeftToRightLetters, character)) return false;
    }
    return false;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The two bans come first and so win over the permissions below: there is no break between a
    // space and an exclamation mark.
    if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'-' || isIn(kWrittenWithoutSpaces, before) ||
           isIn(kWrittenWithoutSpaces, after);
}

}  // namespace unicode
