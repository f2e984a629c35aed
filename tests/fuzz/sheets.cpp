// The sprite sheets: a plist of frames and its packed picture, loaded as the game loads a sheet, and each frame
// drawn once. An input is the plist, the line kSplit, then the ".pvr.ccz" file.
#include "FuzzEngine.h"
#include "core/GameUtils.h"
#include "engine/render/SheetFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::string_view kSplit = "\n--- pvr.ccz ---\n";
constexpr char kSheet[] = "fuzz/sheet";
constexpr size_t kMostFramesDrawn = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);
    const size_t split = bytes.find(kSplit);
    const std::string_view plist = bytes.substr(0, split);
    const std::string_view picture = split == std::string_view::npos ? "" : bytes.substr(split + kSplit.size());
    fuzz_engine::putFile(fuzz_engine::scratchAssets() + kSheet + ".plist", plist);
    fuzz_engine::putFile(fuzz_engine::scratchAssets() + kSheet + ".pvr.ccz", picture);

    GameUtils::addPVRToTextureCache(kSheet);
    Scene* scene = Director::getInstance()->getRunningScene();
    size_t drawn = 0;
    const auto sheet = SheetFile::parse(plist);
    for (const SheetFile::Frame& frame : sheet ? sheet->frames : std::vector<SheetFile::Frame>()) {
        if (++drawn > kMostFramesDrawn) break;
        SpriteFrame* found = SpriteFrameCache::getInstance()->findSpriteFrame(frame.name);
        if (found) scene->addChild(Sprite::createWithSpriteFrame(found));
    }
    Director::getInstance()->runFrame(1.f / 60);
    scene->removeAllChildren();
    GameUtils::removePVRFromTextureCache(kSheet);
    return 0;
}
