/*
 * Loads a small skeleton, its atlas and a two-coloured page from a temporary folder and checks
 * where the bones go and what is drawn. The pose tests run the engine for some seconds and then
 * read the position of the hand, the last bone of the chain, so that one point shows what the
 * root, the arm and their keys did together. The pixel test loads its own figure at scale 2 and
 * reads screenshots instead.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/FileUtils.h"
#include "support/PixelTest.h"

using testing::ElementsAre;

namespace {

// The page is 40 x 40: red in its top half, green in its bottom half.
constexpr const char* kAtlas = R"(figure.png
size: 40, 40
red
  xy: 4, 4
  size: 10, 10
  orig: 30, 10
  offset: 20, 0
turned
  rotate: true
  xy: 10, 0
  size: 40, 10
)";

// In the setup pose the arm is at 10 and the hand 50 further along it, so the hand rests at (60,
// 0). Both skins answer to the attachment name red, but other draws the region turned for it.
constexpr const char* kJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}, {"name": "hand", "parent": "arm", "x": 50}],
  "slots": [{"name": "held", "bone": "hand", "attachment": "red"}],
  "skins": {"default": {"held": {"red": {}}}, "other": {"held": {"red": {"path": "turned"}}}},
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 180}]}}},
    "rise": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "y": 100}]}},
             "slots": {"held": {"attachment": [{"time": 0.4, "name": null}]}}},
    "grow": {"bones": {"arm": {"scale": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 2}]}}},
    "ease": {"bones": {"root": {"translate": [{"curve": [0.42, 0, 1, 1]}, {"time": 1, "y": 100}]}}},
    "still": {}
  }
})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return arg.distance(Vec2(x, y)) < 0.2f;
}

SkeletonAnimation* load(const std::string& folder, float scale = 1, const std::string& json = kJson,
                        const std::string& atlas = kAtlas) {
    Image page(40, 40, Colors::kRed);
    for (int i = 0; i < 20 * 40; ++i) page.setPixel(i % 40, 20 + i / 40, Colors::kGreen);
    page.savePng(folder + "figure.png");
    FileUtils::getInstance()->writeFile(folder + "figure.json", json);
    FileUtils::getInstance()->writeFile(folder + "figure.atlas", atlas);
    return SkeletonAnimation::create(folder + "figure.json", folder + "figure.atlas", scale);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // A pattern that is not found makes replace throw std::out_of_range, so a case whose text no
    // longer matches cannot quietly load the good file.
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace

class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        figure = load(tempDir());
        ASSERT_NE(figure, nullptr);
        scene()->addChild(figure);
    }

    Vec2 hand() const { return figure->getBonePosition("hand"); }

    SkeletonAnimation* figure = nullptr;
};

TEST_F(SkeletonTest, KeysMoveBonesAndTheirChildrenFromTheSetupPose) {
    const struct {
        const char* animation;
        float seconds;
        bool loop;
        Vec2 hand;
    } cases[] = {
        {"swing", 0.5f, false, {10, 50}},   {"swing", 1.5f, false, {-40, 0}}, {"swing", 1.5f, true, {10, 50}},
        {"rise", 0.25f, false, {60, 25}},   {"grow", 0.9f, false, {60, 0}},   {"grow", 1.1f, false, {110, 0}},
        {"ease", 0.5f, false, {60, 31.5f}}, {"still", 0.1f, true, {60, 0}},
    };
    for (const auto& row : cases) {
        // The rows share one figure, so what the new animation has no key for must fall back to
        // the setup pose: grow expects y at 0 right after rise has lifted the root. Half of swing
        // is 90 degrees, which puts the hand at (10, 50). At 1.5 seconds the loop is there again,
        // while the single run stays at 180 degrees, at (10 - 50, 0).
        figure->setAnimation(0, row.animation, row.loop);
        runSeconds(row.seconds);
        EXPECT_THAT(hand(), IsAt(row.hand.x, row.hand.y)) << row.animation << " after " << row.seconds;
    }
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForThePassEvenOfALoop) {
    figure->addAnimation(0, "swing", true);
    runSeconds(1.5f);
    // Swing is halfway through its second pass, so rise starts at 2.0 seconds and the delay starts
    // grow at 2.75. The checks fall at 1.9, 2.5 and 2.8: by 2.5 rise is half done and its key at
    // 0.4 has emptied the slot, which grow then leaves to the setup pose.
    figure->addAnimation(0, "rise", false);
    figure->addAnimation(0, "grow", false, 0.75f);
    runSeconds(0.4f);
    EXPECT_EQ(figure->getCurrentAnimation(), "swing");
    runSeconds(0.6f);
    EXPECT_THAT(hand(), IsAt(60, 50));
    EXPECT_EQ(figure->getAttachmentName("held"), "");
    runSeconds(0.3f);
    EXPECT_EQ(figure->getCurrentAnimation(), "grow");
    EXPECT_EQ(figure->getAttachmentName("held"), "red");

    runSeconds(1);
    figure->addAnimation(0, "swing", true);
    figure->addAnimation(0, "rise", true);
    EXPECT_EQ(figure->getCurrentAnimation(), "swing") << "an ended track starts at once";
    figure->setAnimation(0, "ease", false);
    runSeconds(3);
    EXPECT_EQ(figure->getCurrentAnimation(), "ease") << "setting drops the queue";
}

TEST_F(SkeletonTest, TracksLayerAndAMixCrossFades) {
    figure->setMix("rise", "still", 1);
    figure->setAnimation(0, "rise", false);
    figure->setAnimation(1, "grow", false);
    runSeconds(1.5f);
    EXPECT_THAT(hand(), IsAt(110, 100));

    // A quarter of the one-second mix leaves three quarters of rise, so y is 75. Clearing track 1
    // lets the doubled arm return to its setup length, while clearTracks later freezes the pose as
    // it is.
    figure->setAnimation(0, "still", true);
    figure->clearTrack(1);
    runSeconds(0.25f);
    EXPECT_THAT(hand(), IsAt(60, 75));
    figure->clearTracks();
    runSeconds(1);
    EXPECT_THAT(hand(), IsAt(60, 75));
}

TEST_F(SkeletonTest, GoesOnAfterAMoveToAnotherParentAndPastAnUnknownName) {
    figure->setAnimation(0, "rise", false);
    Node* holder = Node::create();
    scene()->addChild(holder);
    figure->removeFromParent();
    holder->addChild(figure);
    // The failed call must leave rise playing: half a second later the root is at 50.
    EXPECT_FALSE(figure->setAnimation(0, "dance", true));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("dance")));

    runSeconds(0.5f);
    EXPECT_THAT(hand(), IsAt(60, 50));
}

TEST_F(SkeletonTest, ABadFileIsAnErrorAndANull) {
    const std::string json = kJson;
    // In order: cut JSON, a root that is no object, a parent listed after its child, a bone given
    // as a number, keys for an unknown bone, key times that run backwards, a curve with too few
    // numbers, a missing region, a lone coordinate, a region ending at 35 + 10 = 45 on a page 40
    // wide, and a missing page.
    const std::pair<std::string, std::string> files[] = {
        {json.substr(0, 200), kAtlas},
        {"[1]", kAtlas},
        {replaced(json, R"("parent": "root")", R"("parent": "hand")"), kAtlas},
        {replaced(json, R"("bone": "hand")", R"("bone": 3)"), kAtlas},
        {replaced(json, R"({"arm": {"rotate")", R"({"leg": {"rotate")"), kAtlas},
        {replaced(json, R"({"time": 0}, {"time": 1, "angle")", R"({"time": 2}, {"time": 1, "angle")"), kAtlas},
        {replaced(json, "[0.42, 0, 1, 1]", "[0.42]"), kAtlas},
        {json, replaced(kAtlas, "turned", "renamed")},
        {json, replaced(kAtlas, "xy: 4, 4", "xy: 4")},
        {json, replaced(kAtlas, "xy: 4, 4", "xy: 35, 4")},
        {json, replaced(kAtlas, "figure.png", "absent.png")},
    };
    for (const auto& [badJson, atlas] : files) {
        EXPECT_EQ(load(tempDir(), 1, badJson, atlas), nullptr) << badJson << atlas;
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("figure.")));
    }
}

using SkeletonPixelTest = PixelTest;

TEST_F(SkeletonPixelTest, DrawsTrimmedAndTurnedRegionsPosedScaledAndTinted) {
    SkeletonAnimation* figure = load(tempDir(), 2);
    figure->setPosition(300, 300);
    scene()->addChild(figure);
    // The hand is at 300 + 2 * 60 = 420. Untrimmed, the region is 30 wide and centred there; its
    // 10 visible pixels start 20 in, so they span 5 to 15 from the hand, doubled 10 to 30, which
    // is x 430 to 450. After the quarter turn the same stretch points up from (320, 400).
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(430, 290, 20, 20));

    figure->setAnimation(0, "swing", false);
    runSeconds(0.5f);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(310, 410, 20, 20));

    // Upright, the turned region is green on the left and red on the right.
    figure->setAnimation(0, "still", false);
    figure->setSkin("other");
    EXPECT_THAT(colorAt(390, 300), IsColor(Colors::kGreen));
    EXPECT_THAT(colorAt(450, 300), IsColor(Colors::kRed));

    figure->setColor({255, 0, 255});
    figure->setOpacity(128);
    EXPECT_THAT(colorAt(390, 300), IsColor(Colors::kBlack));
    EXPECT_THAT(colorAt(450, 300), IsColor(Color3B(128, 0, 0)));
}
