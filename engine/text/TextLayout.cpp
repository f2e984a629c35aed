/*
 * Turns a text into glyph positions. The text is decoded and split at newlines; each paragraph is
 * shaped whole to measure it, and one that is too wide is cut into lines that are shaped again. Up
 * to there a line's glyphs are placed from its own start. Once all lines are known, make works out
 * the size and shifts each line to its place, with y up, so the first line has the highest
 * baseline.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr float kFitTolerance = 0.01f;

struct Line {
    std::vector<TextLayout::Glyph> glyphs;  // from the start of the baseline
    float width = 0;
};

float advanceOf(const Font::ShapedGlyph& glyph, const TextStyle& style) {
    // Marks sit on their letter, and take no spacing of their own.
    return glyph.advance == 0 ? 0 : glyph.advance * style.fontSize + style.letterSpacing;
}

Line makeLine(const std::vector<Font::ShapedGlyph>& shaped, const TextStyle& style) {
    Line line;
    for (const Font::ShapedGlyph& glyph : shaped) {
        line.glyphs.push_back({glyph.index, Vec2(line.width, 0) + glyph.offset * style.fontSize});
        line.width += advanceOf(glyph, style);
    }
    // Spacing belongs between letters, so the last one's is taken off: three letters 10 wide with
    // a spacing of 2 measure 36 - 2 = 34.
    if (!shaped.empty()) line.width -= style.letterSpacing;
    return line;
}

/// Where the line that begins at `start` ends: at the last break that fits, or else after the last letter that does.
size_t findLineEnd(std::u32string_view paragraph, const std::vector<float>& advances, size_t start, float maxWidth,
                   const TextStyle& style) {
    // While this equals start, no break has been found, and the line ends before the letter that
    // overflows. That is at least start + 1, so each line takes a character and the caller's loop
    // ends.
    size_t lastBreak = start;
    float width = advances[start] - style.letterSpacing;
    for (size_t i = start + 1; i < paragraph.size(); ++i) {
        // Spaces may hang over the edge, as the caller trims them, and a character without an
        // advance stays with the one before it. With advances of 10 and room for 35, "ab cd"
        // reaches 30 after the space; c would make 40, so the line ends at index 3, before c.
        if (paragraph[i] != U' ' && advances[i] > 0) {
            if (style.breakWithoutSpace || unicode::mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
            if (width + advances[i] > maxWidth) return lastBreak > start ? lastBreak : i;
        }
        width += advances[i];
    }
    return paragraph.size();
}

void addParagraph(std::vector<Line>& lines, std::u32string_view paragraph, const Font& font, const TextStyle& style) {
    const bool rightToLeft = unicode::runsRightToLeft(paragraph);
    const auto shaped = font.shape(paragraph, rightToLeft);
    Line whole = makeLine(shaped, style);

    const float limit = style.box.width > 0 ? style.box.width : style.maxLineWidth;
    // The outline takes room on both sides: a box 100 wide with an outline of 2 leaves 96 for the
    // letters, plus the tolerance.
    const float maxWidth = limit - 2 * style.outlineSize + kFitTolerance;
    if (!style.wrap || limit <= 0 || shaped.empty() || whole.width <= maxWidth) {
        lines.push_back(std::move(whole));
        return;
    }

    std::vector<float> advances(paragraph.size());
    // Added up by character, not by glyph, so that lines are cut in reading order even where the
    // glyphs run the other way.
    for (const Font::ShapedGlyph& glyph : shaped) advances[glyph.character] += advanceOf(glyph, style);
    for (size_t start = 0; start < paragraph.size();) {
        const size_t end = findLineEnd(paragraph, advances, start, maxWidth, style);
        std::u32string_view part = paragraph.substr(start, end - start);
        while (part.ends_with(U' ')) part.remove_suffix(1);
        // Letters join and change places within a line only, so each line is shaped anew.
        lines.push_back(makeLine(font.shape(part, rightToLeft), style));
        start = end;
    }
}

std::vector<Line> breakIntoLines(std::u32string_view text, const Font& font, const TextStyle& style) {
    std::vector<Line> lines;
    // A newline at the end opens one more, empty line: "a\n" gives two lines, while an empty text
    // gives none.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(lines, text.substr(start, end - start), font, style);
        start = end + 1;
    }
    return lines;
}

/// How much of the spare room lies before the text: none, half or all.
template <typename Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout TextLayout::make(const std::string& text, const Font& font, const TextStyle& style) {
    std::u32string characters = unicode::decodeUtf8(text);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');
    const std::vector<Line> lines = breakIntoLines(characters, font, style);
    if (lines.empty()) return {.glyphs = {}, .size = style.box, .lineCount = 0};

    const float border = style.outlineSize;
    const float lineHeight = font.getLineHeight() * style.fontSize;
    const float linePitch = lineHeight + style.lineSpacing;
    const Size natural(std::ranges::max_element(lines, {}, &Line::width)->width + 2 * border,
                       lineHeight + linePitch * (lines.size() - 1) + 2 * border);

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = Size(style.box.width > 0 ? style.box.width : std::ceil(natural.width),
                       style.box.height > 0 ? style.box.height : std::ceil(natural.height));

    // With a box 100 high and a text of 70, centring puts the top at 100 - 30 / 2 = 85. A text
    // larger than its box makes the spare room negative, and centred it sticks out equally on both
    // sides.
    const float top = layout.size.height - (layout.size.height - natural.height) * shareBefore(style.vAlignment);
    float baseline = top - border - lineHeight + font.getBaseline() * style.fontSize;
    for (const Line& line : lines) {
        const float left = border + (layout.size.width - 2 * border - line.width) * shareBefore(style.hAlignment);
        for (const Glyph& glyph : line.glyphs)
            layout.glyphs.push_back({glyph.index, glyph.origin + Vec2(left, baseline)});
        baseline -= linePitch;
    }
    return layout;
}
