/*
 * Draws a GhostSpine in a scene and reads single pixels, to tell a skeleton shown as one picture
 * from one drawn part by part. The fixture puts the same figure at the same place for each test.
 * The tests then change its opacity, tint, parent, size or skeleton, and run frames before they
 * look at the pixels.
 */
#include "engine/render/Sprite.h"
#include "support/PixelTest.h"
#include "support/ScratchAssets.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"

using testing::ElementsAre;

namespace {

class GhostSpineTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        assets.open(tempDir());
        assets.writeSkeleton("figure");
        ghost = GhostSpine::create("figure", {200, 100}, {0.25f, 0.5f}, true);
        ghost->setPosition(300, 300);
        scene()->addChild(ghost);
    }

    ScratchAssets assets;
    GhostSpine* ghost = nullptr;
};

TEST_F(GhostSpineTest, AGhostFadesAsOnePictureInTheSkeletonsPlace) {
    ghost->setOpacity(128);
    runFrames(2);
    // White at opacity 128 over black gives 128. The overlap shows the same value as a single
    // part, since the fade applies to the finished picture.
    EXPECT_THAT(colorAt(300, 300), IsColor(Color3B(128, 128, 128))) << "where the parts overlap";
    EXPECT_THAT(colorAt(275, 315), IsColor(Color3B(128, 128, 128)));
    EXPECT_THAT(colorAt(265, 300), IsColor(Colors::kBlack));

    ghost->setGhostEnabled(false);
    runFrames();
    // Drawn directly, each part fades by itself. The second adds half of what is left, 128 + 128 *
    // 127 / 255, which is about 192.
    EXPECT_THAT(colorAt(300, 300), IsColor(Color3B(192, 192, 192)));
    EXPECT_THAT(colorAt(275, 315), IsColor(Color3B(128, 128, 128)));
}

TEST_F(GhostSpineTest, ABlackTintGivesASilhouette) {
    auto* backdrop = Sprite::createWithSpriteFrame(ScratchAssets::addFrame("white.png", 640, 640));
    backdrop->setAnchorPoint({});
    // A black figure would not show on the black scene, so a white backdrop goes behind it.
    scene()->addChild(backdrop, -1);
    ghost->getSpineNode()->setColor(Colors::kBlack);
    runFrames(2);
    EXPECT_THAT(colorAt(300, 300), IsColor(Colors::kBlack));
    // Beside the figure the backdrop has to stay white, which shows that the tint does not fill
    // the rest of the picture.
    EXPECT_THAT(colorAt(340, 300), IsColor(Colors::kWhite));
}

TEST_F(GhostSpineTest, GoesOnAnimatingUnderANewParent) {
    // The walk does not loop, so after 1.1 s the figure is expected to stand 100 to the right and
    // to have left its old place.
    ghost->setAnimation(0, "walk", false);
    ghost->removeFromParent();
    scene()->addChild(ghost);
    ghost->resumeUpdateGhost();
    runSeconds(1.1f);
    EXPECT_THAT(colorAt(400, 300), IsColor(Colors::kWhite));
    EXPECT_THAT(colorAt(300, 300), IsColor(Colors::kBlack));
}

TEST_F(GhostSpineTest, TheTextureFollowsTheSizeAndTheSkeleton) {
    EXPECT_THAT(ghost->getSpineNode()->getSkinsList(), ElementsAre("default", "blue"));
    EXPECT_THAT(ghost->getSpineNode()->getAnimList(), ElementsAre("walk", "idle"));

    // The reference keeps the first sprite alive, so a new sprite cannot get its address and pass
    // for the same one.
    const RefPtr<Sprite> first = ghost->getSprite();
    ghost->setContentSize({200, 100});
    EXPECT_EQ(ghost->getSprite(), first);
    // An empty size leaves nothing to draw into, so the sprite goes away; the next usable size
    // brings one back.
    ghost->setContentSize({0, 100});
    EXPECT_EQ(ghost->getSprite(), nullptr);
    ghost->setContentSize({50, 60});
    EXPECT_EQ(ghost->getSprite()->getContentSize(), Size(50, 60));

    for (const char* name : {"", "absent"}) {
        // Each round loads a good skeleton first, so that the failed load has something to clear
        // away. The calls after it must then cope with having no skeleton.
        ghost->loadSpine("figure", {50, 60}, {});
        ghost->loadSpine(name, {50, 60}, {});
        ghost->setAnimation(0, "walk", true);
        runFrames(2);
        ghost->setGhostEnabled(false);
        ghost->setGhostEnabled(true);
        EXPECT_EQ(ghost->getSpineNode(), nullptr);
        EXPECT_EQ(ghost->getSprite(), nullptr);
    }
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("absent")));
}

}  // namespace
