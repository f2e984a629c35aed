/*
 * Keeps frames by name and, for each loaded sheet, the names it contributed. The three loading
 * calls differ just in where the texture comes from, which they pass to _addSheet as a function;
 * it is called once the sheet has been parsed. Sheets are keyed by full path, so spellings that
 * resolve to one path count as the same sheet.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/render/SheetFile.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace {

std::string fullPathOf(const std::string& file) {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return _addSheet(plist, [](const std::string& file) { return TextureCache::getInstance()->addImage(file); });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return _addSheet(plist, [&](const std::string&) { return TextureCache::getInstance()->addImage(textureFile); });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    return _addSheet(plist, [texture](const std::string&) { return texture; });
}

bool SpriteFrameCache::_addSheet(const std::string& plist, const TextureSource& textureSource) {
    const std::string path = fullPathOf(plist);
    if (frameNamesBySheet.contains(path)) return true;

    const auto xml = FileUtils::getInstance()->readFile(plist);
    const auto sheet = xml ? SheetFile::parse(*xml) : std::nullopt;
    if (!sheet) {
        Log::error("SpriteFrameCache: the sheet {} is {}", plist, xml ? "damaged" : "missing");
        return false;
    }
    // Everything up to and including the last slash: "art/ui.plist" gives "art/". Without a slash,
    // npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    Texture2D* texture = textureSource(folder + sheet->textureFileName);
    if (!texture) {
        Log::error("SpriteFrameCache: the sheet {} has no texture", plist);
        return false;
    }

    // The frames' measures were divided by this scale, so the texture must use it too for their
    // rectangles to fit.
    texture->setScale(sheet->scale);
    // This entry marks the sheet as loaded, so it is made after the checks that can fail; a failed
    // load can be tried again.
    std::vector<std::string>& names = frameNamesBySheet[path];
    for (const SheetFile::Frame& frame : sheet->frames) {
        // A name already present is not recorded for this sheet, so removing this sheet leaves the
        // earlier frame in place.
        if (frames.contains(frame.name)) continue;
        addSpriteFrame(
            SpriteFrame::createWithTexture(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize),
            frame.name);
        names.push_back(frame.name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return frameNamesBySheet.contains(fullPathOf(plist));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto sheet = frameNamesBySheet.extract(fullPathOf(plist));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) frames.erase(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames[name] = frame;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames.clear();
    // Left behind, these records would make _addSheet report the sheets as loaded and add nothing.
    frameNamesBySheet.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) Log::error("SpriteFrameCache: the frame {} is missing", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}
