/*
 * Turns a sheet's plist text into frames measured in design pixels. The scale is read and checked
 * first, because parseFrame divides each measure by it. Absent keys read as an empty value, which
 * the number parser then rejects; one bad frame discards the whole sheet.
 */
#include "engine/render/SheetFile.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/storage/Plist.h"

namespace {

// The shared empty value outlives the call, so returning a reference to it is valid and callers
// can chain a conversion without testing for the key.
const Value& member(const ValueMap& map, const std::string& key) {
    static const Value kNone;
    const auto found = map.find(key);
    return found == map.end() ? kNone : found->second;
}

/// The numbers of a text such as "{{2,2},{84,84}}", divided by `scale`.
template <size_t Count>
std::optional<std::array<float, Count>> parseNumbers(const Value& value, float scale) {
    const std::string text = value.asString();
    std::array<float, Count> numbers;
    size_t at = 0;
    for (float& number : numbers) {
        // Braces, commas and spaces are skipped alike, so nesting is not checked: with scale 2,
        // "{{2,2},{84,84}}" gives 1, 1, 42, 42. Text that runs out early gives nothing; numbers
        // beyond Count are ignored.
        at = text.find_first_not_of("{}, ", at);
        if (at == std::string::npos) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
        number /= scale;
        at = end - text.data();
    }
    return numbers;
}

std::optional<SheetFile::Frame> parseFrame(const std::string& name, const ValueMap& entry, float scale) {
    const auto rect = parseNumbers<4>(member(entry, "frame"), scale);
    const auto offset = parseNumbers<2>(member(entry, "offset"), scale);
    const auto size = parseNumbers<2>(member(entry, "sourceSize"), scale);
    if (!rect || !offset || !size) return std::nullopt;
    const auto [x, y, width, height] = *rect;
    return SheetFile::Frame{.name = name,
                            .rect = Rect(x, y, width, height),
                            .rotated = member(entry, "rotated").asBool(),
                            .offset = Vec2((*offset)[0], (*offset)[1]),
                            .originalSize = Size((*size)[0], (*size)[1])};
}

}  // namespace

std::optional<SheetFile> SheetFile::parse(std::string_view xml) {
    const auto root = plist::parse(xml);
    if (!root || !root->contains("frames")) return std::nullopt;

    SheetFile sheet;
    const ValueMap& metadata = member(*root, "metadata").asValueMap();
    sheet.textureFileName = member(metadata, "textureFileName").asString();
    if (metadata.contains("scale")) sheet.scale = member(metadata, "scale").asFloat();
    // Each measure is divided by this, so zero, negative, infinite and NaN scales are refused
    // before any frame is read.
    if (!(sheet.scale > 0) || !std::isfinite(sheet.scale)) return std::nullopt;

    for (const auto& [name, entry] : member(*root, "frames").asValueMap()) {
        auto frame = parseFrame(name, entry.asValueMap(), sheet.scale);
        if (!frame) return std::nullopt;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}
