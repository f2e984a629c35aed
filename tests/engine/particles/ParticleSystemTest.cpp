/*
 * Runs particle emitters in a test scene and checks their counts, paths and pixels against values
 * worked out by hand. Most emitters start from one dictionary for a still red dot, whose entries a
 * test overrides. The scene is then stepped by seconds or frames, and either the particle list or
 * a screenshot is read. The last tests go through a file on disk, once well formed and then
 * damaged.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "support/PixelTest.h"

namespace {

/// One still, red particle of 20 x 20 at (100, 100), born in the first frame.
ValueMap redDot() {
    return {{"maxParticles", 1},        {"particleLifespan", 100}, {"startParticleSize", 20},
            {"finishParticleSize", -1}, {"startColorRed", 1},      {"startColorAlpha", 1},
            {"finishColorRed", 1},      {"finishColorAlpha", 1},   {"sourcePositionx", 100.0},
            {"sourcePositiony", 100.0}, {"blendFuncSource", 770}};
}

ParticleSystem* addEmitter(Node* parent, ValueMap changes) {
    // merge() keeps the keys that are already there, so the caller's entries win: a maxParticles
    // of 30 stays 30 and the 1 from redDot() is dropped.
    changes.merge(redDot());
    auto* system = makeRef<ParticleSystem>();
    EXPECT_TRUE(system->initWithDictionary(changes));
    system->getConfig().emissionRate = ParticleConfig::kFillAtOnce;
    system->setTexture(Texture2D::create(Image(4, 4, Colors::kWhite)));
    parent->addChild(system);
    return system;
}

}  // namespace

using ParticleTest = EngineTest;
using ParticlePixelTest = PixelTest;

TEST_F(ParticleTest, EmitsAtItsRateUpToItsCountAndLeavesAfterTheLastDeath) {
    const RefPtr<ParticleSystem> system =
        addEmitter(scene(), {{"maxParticles", 30}, {"particleLifespan", 2}, {"duration", 1}});
    // At 40 a second for a duration of 1 the emitter could give 40, but the cap of 30 is reached
    // at 0.75 s.
    system->getConfig().emissionRate = 40;
    system->setAutoRemoveOnFinish(true);

    runSeconds(0.5f);
    EXPECT_NEAR(system->getParticleCount(), 20, 1);
    runSeconds(1);
    EXPECT_EQ(system->getParticleCount(), 30);
    EXPECT_FALSE(system->isActive());
    // At 2.5 s the first particles are dead, but the last, born near 0.75 s with a life of 2,
    // lives until about 2.75 s, so the emitter must still be in the scene.
    runSeconds(1);
    EXPECT_NE(system->getParent(), nullptr);
    runSeconds(0.5f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleTest, MovesAsItsModeSays) {
    // Offsets from the point of emission. Row one falls by half of 100 in one second; row two
    // climbs 10 + 40 / 2 = 30; row three is halfway through its life, so its radius has shrunk
    // from 80 to 40 while it turned by 90 degrees.
    const std::pair<ValueMap, Vec2> afterOneSecond[] = {
        {{{"angle", 0}, {"speed", 50}, {"gravityy", -100}}, {50, -50}},
        {{{"angle", 90}, {"speed", 10}, {"radialAcceleration", 40}}, {0, 30}},
        {{{"emitterType", 1}, {"particleLifespan", 2}, {"maxRadius", 80}, {"rotatePerSecond", 90}}, {0, 40}},
    };
    for (const auto& [changes, expected] : afterOneSecond) {
        const ParticleSystem* system = addEmitter(scene(), changes);
        runSeconds(1);
        EXPECT_LT(system->getParticles().at(0).position.distance(expected), 1.5f) << expected.x << ", " << expected.y;
    }
}

TEST_F(ParticleTest, ALifeOfZeroWithVarianceFillsTheEmitterAtOnce) {
    auto* system = makeRef<ParticleSystem>();
    // Built without addEmitter(), which would supply a lifespan of 100 and overwrite the emission
    // rate that is under test.
    ASSERT_TRUE(system->initWithDictionary({{"maxParticles", 200}, {"particleLifespanVariance", 2}}));
    scene()->addChild(system);
    runFrames(10);
    EXPECT_THAT(system->getParticleCount(), testing::AllOf(testing::Gt(180), testing::Le(200)));
}

TEST_F(ParticlePixelTest, ALivingParticleFollowsWhatItsPositionTypeSays) {
    using enum ParticleSystem::PositionType;
    const std::pair<ParticleSystem::PositionType, Vec2> cases[] = {
        {Free, {90, 90}}, {Relative, {90, 290}}, {Grouped, {140, 290}}};
    for (const auto& [type, corner] : cases) {
        Node* parent = Node::create();
        scene()->addChild(parent);
        ParticleSystem* system = addEmitter(parent, {});
        system->setPositionType(type);
        // The particle must be born before the moves below, because they tell the types apart:
        // Free ignores both, Relative follows the parent's 200 up, and Grouped also takes the
        // emitter's 50 to the right.
        runFrames();
        system->setPositionX(150);
        parent->setPositionY(200);
        EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(corner, {20, 20}));
        parent->removeFromParent();
    }
}

TEST_F(ParticlePixelTest, AFileBringsItsPackedImageWhoseAlphaCountsOnce) {
    ASSERT_TRUE(Image(4, 4, {128, 128, 128, 128}).savePng(tempDir() + "half.png"));
    const std::string png = FileUtils::getInstance()->getStringFromFile(tempDir() + "half.png");
    ValueMap file = redDot();
    // The named file does not exist, so the picture can only come from the packed data.
    file["textureFileName"] = "absent.png";
    file["textureImageData"] = codecs::encodeBase64(codecs::gzip(png));
    plist::writeFile(tempDir() + "dot.plist", file);

    ParticleSystem* system = ParticleSystem::create(tempDir() + "dot.plist");
    ASSERT_NE(system, nullptr);
    system->getConfig().emissionRate = ParticleConfig::kFillAtOnce;
    scene()->addChild(system);
    runFrames();
    // Half-transparent white tinted red gives 128 over black; applying the alpha a second time
    // would give about 64.
    EXPECT_THAT(colorAt(100, 100), IsColor(Color3B(128, 0, 0)));
}

TEST_F(ParticleTest, ABadFileIsAnErrorAndANull) {
    const std::string path = tempDir() + "bad.plist";
    for (const std::string& text :
         {plist::serialize(redDot()).substr(0, 200), plist::serialize({}), plist::serialize({{"maxParticles", -1}}),
          plist::serialize({{"maxParticles", 2'000'000'000}}),
          plist::serialize({{"maxParticles", 1}, {"emitterType", 2}})}) {
        FileUtils::getInstance()->writeFile(path, text);
        EXPECT_EQ(ParticleSystem::create(path), nullptr) << text;
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr(path)));
    }
}
