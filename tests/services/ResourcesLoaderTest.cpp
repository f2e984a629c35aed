/*
 * Checks the order and pace in which loaders and groups of loaders work through their entries.
 * Sounds are not really loaded: the track preloader is replaced by one that appends the file name
 * to `story`, and finish callbacks append marks of their own. The finished text therefore shows
 * the order of loads and callbacks in one comparison.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "support/EngineTest.h"

namespace {

class ResourcesLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResourcesLoader::setTrackPreloader([this](int, const std::string& file) { story += file; });
    }

    static ResourcesConfig trackSound(const std::string& file) {
        return {.type = ResourcesConfig::Type::Sound, .subType = ResourcesConfig::SubType::Track, .file = file};
    }

    /// Its one entry writes `name` into the story, and its end a full stop.
    ResourcesLoader* createLoader(const std::string& name) {
        auto* loader = ResourcesLoader::create();
        loader->pushBackResourceConfig(trackSound(name));
        loader->setOnLoadFinishCallback([this](ResourcesLoader*) { story += "."; });
        return loader;
    }

    std::string story;
};

TEST_F(ResourcesLoaderTest, LoadsOneEntryAFrameEvenOnesAddedOnTheWay) {
    FileUtils::getInstance()->addSearchPath("res");
    ResourcesLoader* loader = createLoader("a");
    loader->pushBackResourceConfig({.file = "obj/public_ui"});
    scene()->addChild(loader);
    loader->startLoad();
    EXPECT_EQ(loader->getLoadRate(), 0);

    runFrames();
    // One of two entries is done. The two added next make four, which the three following frames
    // complete.
    EXPECT_EQ(loader->getLoadRate(), 0.5f);
    loader->pushBackResourceConfig({.type = ResourcesConfig::Type::AudioTableEntry});
    loader->pushBackResourceConfig(trackSound("b"));
    runFrames(3);
    // There is no full stop yet: the finish callback comes in a later frame than the last entry.
    EXPECT_EQ(story, "ab");
    EXPECT_NE(SpriteFrameCache::getInstance()->findSpriteFrame("public_bg01.png"), nullptr);
    runFrames(3);
    EXPECT_EQ(story, "ab.");
}

TEST_F(ResourcesLoaderTest, AGroupMayBeThrownAwayInItsOwnCallback) {
    auto* group = ResourcesLoaderGroup::create();
    group->setOnLoadFinishCallback([&] { story += "empty "; });
    // An empty group finishes inside this call, as its callback is replaced below before a frame
    // is run.
    group->startLoad();

    group->pushBackLoader(createLoader("a"));
    group->pushBackLoader(createLoader("b"));
    group->setOnLoadFinishCallback([&] {
        story += "!";
        group->clearLoaders();
        group->removeFromParent();
    });
    scene()->addChild(group);
    group->startLoad();
    runFrames(10);
    // The "!" stands before the last full stop: the group reports first, and the second loader
    // still runs its own callback after being cleared away.
    EXPECT_EQ(story, "empty a.b!.");
}

}  // namespace
