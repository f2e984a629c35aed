/*
 * Builds animations from scratch tables and checks which frames they hold, then checks which of a
 * link, a private animation and a public one an AnimLoader hands out under one name. SetUp writes
 * frames and tables first and reloads the public rows last, so that the reload finds them. A
 * frame's width is its number, so a list of widths shows both the choice and the order of frames.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "support/EngineTest.h"
#include "support/ScratchAssets.h"
#include "ui/media/AnimLoader.h"

using testing::ElementsAre;

namespace {

class AnimLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets.open(tempDir());
        // The row "up" also names frame 9, which is not among these seven, so it has to drop out
        // of the result.
        for (int number = 1; number <= 7; ++number) ScratchAssets::addFrame(fmt::format("f{}.png", number), number);
        assets.writeScrambled("table/table_anim_list.json", R"({
            "up": {"frames": "1|3;7;9", "res": "f%d.png", "interval": "0.5", "loop": "2", "offset": "3|-4"},
            "none": {"frames": "-", "res": "f%d.png"},
            "unsafe": {"frames": "1", "res": "f%s%n.png"}})");
        // "up" appears again with a single frame. The first table's row has to win, or the test
        // would see only frame 1.
        assets.writeScrambled("table/table_anim_list_1.json", R"({
            "up": {"frames": "1", "res": "f%d.png"},
            "down": {"frames": "6|4", "res": "f%d.png", "restore": "1", "offset": "5"}})");
        // There is no table with the number 2, so the reading stops before this one.
        assets.writeScrambled("table/table_anim_list_3.json", R"({"unreached": {"frames": "1", "res": "f%d.png"}})");
        AnimLoader::reloadPublicAnimStaticInfos();
    }

    /// Each frame is as wide as its number.
    static std::vector<int> numbersOf(const Animation* animation) {
        std::vector<int> numbers;
        for (const auto& frame : animation->getFrames()) numbers.push_back(frame->getRect().size.width);
        return numbers;
    }

    ScratchAssets assets;
};

TEST_F(AnimLoaderTest, BuildsEachRowOnceFromTheTablesUpToTheFirstGap) {
    Animation* up = AnimLoader::getPublicAnim("up");
    // "1|3" is a range and ';' separates the parts: 1, 2, 3, then 7.
    EXPECT_THAT(numbersOf(up), ElementsAre(1, 2, 3, 7));
    EXPECT_EQ(up->getFrames()[0]->getOffset(), Vec2(3, -4));
    // Four frames of 0.5 s make 2 s, and two loops make 4.
    EXPECT_FLOAT_EQ(AnimLoader::getPublicActionFromPublicAnim("up")->getDuration(), 4);
    EXPECT_EQ(AnimLoader::getPublicAnim("up"), up);

    Animation* down = AnimLoader::getPublicAnim("down");
    // A range may run downwards. The row asks for a restore, and its list ends in an additional
    // frame of zero width.
    EXPECT_THAT(numbersOf(down), ElementsAre(6, 5, 4, 0));
    EXPECT_TRUE(down->getRestoreOriginalFrame());
    // An offset needs both numbers; a lone "5" counts as none.
    EXPECT_EQ(down->getFrames()[0]->getOffset(), Vec2());
    EXPECT_THAT(numbersOf(AnimLoader::catAnimation(up, down)), ElementsAre(1, 2, 3, 7, 6, 5, 4, 0));

    // A pattern with other format codes than the frame number gives an animation without frames,
    // while a row whose frames are "-" gives no animation at all.
    EXPECT_THAT(numbersOf(AnimLoader::getPublicAnim("unsafe")), ElementsAre());
    EXPECT_EQ(AnimLoader::getPublicAnim("none"), nullptr);
    EXPECT_EQ(AnimLoader::getPublicAnim("unreached"), nullptr);
}

TEST_F(AnimLoaderTest, ALinkGoesBeforeAPrivateAnimationAndThatBeforeAPublicOne) {
    AnimLoader loader;
    loader.addPrivateAnim(AnimLoader::createAnimation("f%d.png", 2, 1, 1), "up");
    loader.privateAnimLinkToPublic("up", "down");
    runFrames();
    EXPECT_EQ(loader.getAnim("up"), AnimLoader::getPublicAnim("down"));

    // This link replaces the one to "down". As its target does not exist, the lookup falls back to
    // the private animation.
    loader.privateAnimLinkToPublic("up", "unknown");
    Action* held = loader.addPrivateActionFromOwnAnim("up");
    EXPECT_THAT(numbersOf(loader.getAnim("up")), ElementsAre(2, 1));

    loader.removePrivateAnim("up");
    runFrames();
    EXPECT_EQ(loader.getAnim("up"), AnimLoader::getPublicAnim("up"));
    // The action outlives the removal of the animation it was made from.
    EXPECT_EQ(loader.getPrivateAction("up"), held);
    EXPECT_THAT(loader.getPrivateActionClone("up"), testing::AllOf(testing::NotNull(), testing::Ne(held)));
    EXPECT_EQ(loader.addPrivateActionFromOwnAnim("unknown"), nullptr);
}

}  // namespace
