/*
 * Builds assets on disk beneath a test's own folder: plain text, scrambled text, pictures and a
 * small skeleton. Call open() first, since the writers build their paths from the folder it
 * stores. Frames made by addFrame() need neither the folder nor a file.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataCoder.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

/// Small assets of a test's own, in a folder that is searched before the baked ones.
class ScratchAssets {
public:
    void open(const std::string& parentFolder) {
        // The parent must end in a slash, or "/tmp/a" would become "/tmp/aassets/".
        folder = parentFolder + "assets/";
        FileUtils::getInstance()->addSearchPath(folder, true);
    }

    void write(const std::string& name, const std::string& bytes) const { std::ofstream(_prepare(name)) << bytes; }

    void writeScrambled(const std::string& name, const std::string& text) const {
        write(name, DataCoder::encodeAssetString(text));
    }

    void writePicture(const std::string& name, int width, int height) const {
        Image(width, height, Colors::kWhite).savePng(_prepare(name));
    }

    /// Two white squares of 40 that share x from -10 to 10. "idle" and "walk" last a second; "walk" moves right by 100.
    void writeSkeleton(const std::string& name) const {
        // The square starts at 2, 2 and is 40 wide, which leaves a white rim of 2 on each side of
        // the 44.
        writePicture(name + ".png", 44, 44);
        write(name + ".atlas", name + ".png\nsquare\n  xy: 2, 2\n  size: 40, 40\n");
        // Squares of 40 centred at -10 and 10 cover -30 to 10 and -10 to 30, hence the overlap.
        // The second key of "idle" moves nothing and only gives it its length.
        write(name + ".json", R"({
            "bones": [{"name": "root"}],
            "slots": [{"name": "a", "bone": "root", "attachment": "square"},
                      {"name": "b", "bone": "root", "attachment": "square"}],
            "skins": {"default": {"a": {"square": {"x": -10}}, "b": {"square": {"x": 10}}}, "blue": {}},
            "animations": {
                "walk": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 100}]}}},
                "idle": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1}]}}}}})");
    }

    /// Puts a white frame straight into the cache.
    static SpriteFrame* addFrame(const std::string& name, int width = 10, int height = 10) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(Texture2D::create(Image(width, height, Colors::kWhite)));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return frame;
    }

private:
    std::string _prepare(const std::string& name) const {
        const std::filesystem::path path = folder + name;
        // A name may hold subfolders, and opening a stream does not create them.
        std::filesystem::create_directories(path.parent_path());
        // Drops remembered lookups, so that a name asked for before this write is searched for
        // again.
        FileUtils::getInstance()->purgeCachedEntries();
        return path;
    }

    std::string folder;
};
