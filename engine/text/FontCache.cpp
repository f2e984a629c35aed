/*
 * Opens each font file once and keeps it under its absolute path, so that different names for one
 * file share a font.
 */
#include "engine/text/FontCache.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Font.h"

namespace {

constexpr const char* kSystemFontFiles[] = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};

}  // namespace

std::shared_ptr<const Font> FontCache::getFont(const std::string& file) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;

    auto font = path.empty() ? nullptr : Font::open(path);
    // A failure is not stored, so the next request tries the file again.
    if (!font) {
        Log::error("FontCache: the font {} is missing or damaged", file);
        return nullptr;
    }
    return fonts[path] = std::move(font);
}

const Font* FontCache::getSystemFont() {
    for (const char* file : kSystemFontFiles) {
        // The first file that opens wins. Existence is checked first because getFont would log an
        // absent file as an error.
        if (!systemFont && FileUtils::getInstance()->isFileExist(file)) systemFont = getFont(file);
    }
    return systemFont.get();
}
