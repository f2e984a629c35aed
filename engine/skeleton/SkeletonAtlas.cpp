/*
 * Reads a text that lists pictures by page and turns each one into a quad. The first line after a
 * blank one names a page's image, a line without a colon starts a region on that page, and lines
 * with a colon describe the region. `_read` stops at the first problem and returns it as text,
 * which `load` logs before giving up the whole atlas. Regions are checked against their pages only
 * after all lines are read.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace {

using Region = SkeletonAtlas::Region;

std::string trimmed(const std::string& text) {
    // The carriage return is among the blanks, so lines that end in CR LF read the same.
    constexpr const char* kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool readPair(const std::string& text, float& first, float& second) {
    std::istringstream stream(text);
    char comma = 0;
    // Blanks around the comma do not matter: "12, 34" gives 12 and 34. Without a comma the pair is
    // refused, and text after the second number is ignored.
    return stream >> first >> comma >> second && comma == ',';
}

bool readProperty(Region& region, const std::string& key, const std::string& value) {
    if (key == "xy") return readPair(value, region.rect.origin.x, region.rect.origin.y);
    if (key == "size") return readPair(value, region.rect.size.width, region.rect.size.height);
    if (key == "offset") return readPair(value, region.offset.x, region.offset.y);
    if (key == "orig") {
        // Filled only when the line is there; otherwise `getFullSize` falls back to the trimmed
        // size.
        Size& size = region.untrimmedSize.emplace();
        return readPair(value, size.width, size.height);
    }
    if (key == "rotate") region.rotated = value == "true";
    // Unknown keys are accepted and skipped, so only a malformed pair makes a line fail.
    return true;
}

/// The part of the page that the region takes up.
Rect footprint(const Region& region) {
    // The size is kept upright, so a rotated picture of 30 by 50 takes up 50 by 30 on the page.
    const Size size = region.rect.size;
    return {region.rect.origin, region.rotated ? Size(size.height, size.width) : size};
}

bool liesOnItsPage(const Region& region) {
    const auto hasArea = [](Size size) { return size.width > 0 && size.height > 0; };
    const Rect page({}, region.page->getContentSizeInPixels());
    const Rect area = footprint(region);
    // Two opposite corners are enough, as the area is an upright rectangle.
    return hasArea(area.size) && hasArea(region.getFullSize()) && page.containsPoint(area.origin) &&
           page.containsPoint({area.getMaxX(), area.getMaxY()});
}

}  // namespace

Quad Region::toQuad() const {
    const auto [pageWidth, pageHeight] = page->getContentSizeInPixels();
    const Rect area = footprint(*this);
    const Rect texCoords(area.origin.x / pageWidth, area.origin.y / pageHeight, area.size.width / pageWidth,
                         area.size.height / pageHeight);

    // With a full size of 100 by 80 and an offset of 10 and 5, the lower left corner lies at -40,
    // -35.
    Quad quad = Quad::fromRect({offset - getFullSize().centre(), rect.size}, texCoords, Colors::kWhite);
    if (rotated) {
        // The copy is needed because each corner takes its coordinates from a neighbour, which may
        // already be overwritten. The shift by one corner turns the stored picture upright.
        const Quad stored = quad;
        quad.topLeft.texCoord = stored.bottomLeft.texCoord;
        quad.topRight.texCoord = stored.topLeft.texCoord;
        quad.bottomRight.texCoord = stored.topRight.texCoord;
        quad.bottomLeft.texCoord = stored.bottomRight.texCoord;
    }
    return quad;
}

std::optional<SkeletonAtlas> SkeletonAtlas::load(const std::string& file) {
    const std::optional<std::string> text = FileUtils::getInstance()->readFile(file);
    SkeletonAtlas atlas;
    // The folder keeps its slash: "a/b.atlas" gives "a/". Without a slash, `npos + 1` wraps to 0
    // and the folder is empty.
    const std::string problem = text ? atlas._read(*text, file.substr(0, file.rfind('/') + 1)) : "the file is missing";
    if (problem.empty()) return atlas;
    Log::error("Skeleton: {}: {}", file, problem);
    return std::nullopt;
}

const Region* SkeletonAtlas::find(const std::string& name) const {
    const auto found = regions.find(name);
    // Points into the atlas, so it must not be used after the atlas is gone.
    return found == regions.end() ? nullptr : &found->second;
}

std::string SkeletonAtlas::_read(const std::string& text, const std::string& folder) {
    Texture2D* page = nullptr;
    Region* region = nullptr;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        const std::size_t colon = line.find(':');
        if (line.empty()) {
            page = nullptr;
            region = nullptr;
        } else if (!page) {
            page = TextureCache::getInstance()->addImage(folder + line);
            if (!page) return "cannot load the page " + line;
        } else if (colon == std::string::npos) {
            // Adding to a `std::map` does not move its elements, so the pointer stays valid. A
            // repeated name goes on with the same region.
            region = &regions[line];
            // Until a region has begun, lines with a colon describe the page and are skipped.
            region->page = page;
        } else if (region && !readProperty(*region, trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)))) {
            return "cannot read the line '" + line + "'";
        }
    }
    for (const auto& [name, described] : regions) {
        if (!liesOnItsPage(described)) return "the region " + name + " does not lie on its page";
    }
    return "";
}
