/*
 * Builds particle emitters from presets, from maps with numbered keys and from plist files, and
 * checks that they draw something, keep their settings and release their textures. Maps are
 * wrapped twice in fromKeys() before they reach the node. Drawing is judged only by how many
 * pixels differ from black, not by where they are.
 */
#include "core/VeltoValueMap.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "support/PixelTest.h"
#include "ui/particles/ParticleNode.h"

namespace {

using Example = ParticleNode::Example;

class ParticleNodeTest : public PixelTest {
protected:
    // Takes the map by value, so a caller can pass a braced list or go on changing its own map
    // after the call.
    static ParticleNode* fromKeys(ValueMap keys) {
        const Value record(std::move(keys));
        return ParticleNode::create(VeltoValueMap(record));
    }

    static int litPixels(const Image& picture) {
        int lit = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) lit += !isCloseColor(picture.getPixel(x, y).rgb(), {});
        }
        return lit;
    }
};

TEST_F(ParticleNodeTest, EveryPresetShowsOnTheScreen) {
    for (int value = 1; value <= 19; ++value) {
        auto* node = ParticleNode::create(static_cast<Example>(value));
        ASSERT_NE(node, nullptr) << value;
        scene()->addChild(node);
        // Snow is given twenty times as many updates as the other presets before its pixels are
        // counted.
        const int frames = node->getExample() == Example::Snow ? 600 : 30;
        for (int frame = 0; frame < frames; ++frame) node->update(kFrame);
        EXPECT_GT(litPixels(screenshot()), 300) << value;
        // Removed before the next round, so that each screenshot counts the pixels of one preset
        // only.
        node->removeFromParent();
    }
    EXPECT_EQ(ParticleNode::create(Example::None)->getTotalParticles(), 150);
    EXPECT_EQ(ParticleNode::create(static_cast<Example>(20)), nullptr);
}

TEST_F(ParticleNodeTest, ThePhoenixWithItsMeanLifeOfZeroKeepsItselfFull) {
    auto* phoenix = ParticleNode::create(Example::Phoenix, 100);
    scene()->addChild(phoenix);
    runFrames(20);
    // Dividing the number of particles by a mean life of 0 would give an infinite rate. The rate
    // has to stay finite and still keep between 90 and 100 particles alive.
    EXPECT_TRUE(std::isfinite(phoenix->getConfig().emissionRate));
    EXPECT_NEAR(phoenix->getParticleCount(), 95, 5);
}

TEST_F(ParticleNodeTest, NumberedKeysSetTheEmitterUpAndSurviveAnExport) {
    const ValueMap keys{{"1", 4},        {"5", "90.00"}, {"8", 1},      {"9", 770},     {"10", "-1.00"},
                        {"12", 51},      {"15", 255},    {"24", 40},    {"29", "1.50"}, {"31", "2.00"},
                        {"32", "-3.25"}, {"47", 128},    {"57", "8.00"}};
    ValueMap record = keys;
    // None of these five keys comes back from the export. The preset's texture is used although
    // "4" names a picture.
    record.insert({{"3", 13}, {"4", "never_loaded.png"}, {"25", "60.00"}, {"41", 12}, {"42", 34}});
    ParticleNode* node = fromKeys(record);
    ASSERT_NE(node, nullptr);

    const ParticleConfig& config = node->getConfig();
    EXPECT_EQ(config.blend, Blend::kAdditive);
    // Colour channels are stored as 0 to 255 and held as fractions, so 51 becomes 0.2 and 255
    // becomes 1.
    EXPECT_EQ(config.endColor.value, Color4F(1, 0, 0, 0.2f));
    EXPECT_EQ(config.startColor.value, Color4F(0, 128 / 255.f, 0, 0));
    EXPECT_EQ(config.radialAcceleration.value, -3.25f);
    EXPECT_EQ(config.emissionRate, 8);
    EXPECT_EQ(node->getPosition(), Vec2(12, 34));
    EXPECT_EQ(node->getTexture(), ParticleNode::getExampleTexture(Example::BallFire));

    // The entry put in beforehand must be gone afterwards: the export replaces the content of the
    // map and does not add to it.
    ValueMap exported{{"stale", 1}};
    node->exportToValueMap(exported);
    EXPECT_EQ(exported, keys);

    // With "11" set to 1, the 60.00 under "25" takes effect as the start radius.
    record["11"] = 1;
    EXPECT_EQ(fromKeys(record)->getConfig().startRadius.value, 60);
    // Dividing by 255 and multiplying again can end just below the whole number, so the way back
    // has to round and not cut off. The assertion stops at the first channel that fails.
    for (int channel = 1; channel <= 255; ++channel) {
        record["47"] = channel;
        fromKeys(record)->exportToValueMap(exported);
        ASSERT_EQ(exported["47"].asInt(), channel);
    }
}

TEST_F(ParticleNodeTest, BrokenRecordsGiveNoNode) {
    EXPECT_EQ(fromKeys({{"3", 1}, {"11", 2}}), nullptr);
    EXPECT_EQ(fromKeys({{"3", 1}, {"24", -5}}), nullptr);
    EXPECT_EQ(fromKeys({{"24", 5}}), nullptr) << "no texture";
    EXPECT_EQ(ParticleNode::create("missing.plist"), nullptr);
    EXPECT_FALSE(takeErrors().empty());
}

TEST_F(ParticleNodeTest, TexturesFromEverySourceAreDroppedTogether) {
    const std::string picture = tempDir() + "dot.png";
    const std::string file = tempDir() + "dots.plist";
    Image(6, 6, Colors::kRed).savePng(picture);
    // The plist carries the picture itself: PNG bytes, packed with gzip and written as Base64. No
    // picture is written under the file name beside it.
    const std::string packed = codecs::encodeBase64(codecs::gzip(*FileUtils::getInstance()->readFile(picture)));
    plist::writeFile(file, {{"maxParticles", 9}, {"textureFileName", "art/packed.png"}, {"textureImageData", packed}});
    const int texturesBefore = Texture2D::getLiveCount();

    EXPECT_EQ(fromKeys({{"4", picture}})->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(fromKeys({{"0", true}, {"2", file}})->getTexture()->getPixelsWide(), 6);
    ParticleNode* fromFile = ParticleNode::create(file);
    EXPECT_EQ(fromFile->getTotalParticles(), 9);
    EXPECT_EQ(fromFile->getTexture()->getPixelsWide(), 6);
    Texture2D* tile = ParticleNode::getExampleTexture(Example::Tetris);
    // The preset's picture also sits in the shared texture cache, so clearing has to release that
    // reference too.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("__fiveColor.png"), tile);
    EXPECT_EQ(ParticleNode::createTextureWithString("garbled", "AAAA"), nullptr);

    ParticleNode::clearAllKeysTexture();
    // Objects waiting in the pool can still hold textures, so the count is taken only after it has
    // been drained.
    Ref::drainAutoreleasePool();
    EXPECT_EQ(Texture2D::getLiveCount(), texturesBefore);
}

}  // namespace
