/*
 * Plays a new player's first games and checks when the one-time helps appear: the story, the
 * aiming hint, the tool tutorial and the recall hint. Each test first prepares the saved flags,
 * the role or the grid that the case depends on, then shoots, taps and drags as a player would.
 * The back key serves as a probe throughout, for it pauses the game only when no window or
 * tutorial takes it first.
 */
#include "core/DataCoder.h"
#include "engine/storage/UserDefault.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/guide/GameNoviceGuide.h"
#include "game/screens/gold/AimLineWindowUI.h"
#include "game/windows/WindowTest.h"

namespace {

class FirstGameTest : public WindowTest {
protected:
    /// Starts a game as the home screen does, and gives the seconds until its first offer.
    float secondsToTheOffer() {
        if (game) game->removeFromParent();
        game = KKPumletScene::create();
        scene()->addChild(game);
        // Frames are counted rather than wall time, so the result does not depend on how fast the
        // machine runs the test.
        const auto start = director()->getTotalFrames();
        game->startNewGame();
        EXPECT_TRUE(waitFor([this] { return find<AimLineWindowUI>(); }));
        return static_cast<float>(director()->getTotalFrames() - start) * kFrame;
    }

    void declineTheOffer() {
        settle();
        back();
    }
};

TEST_F(FirstGameTest, TheStoryAndTheHintComeOnce) {
    DataCoder::getInstance()->saveValue("StartPlot", 0);
    DataCoder::getInstance()->saveValue("StartGuide", 0);
    const float withStory = secondsToTheOffer();
    declineTheOffer();
    EXPECT_GT(game->_guideHolder->getChildrenCount(), 0u);
    shoot(80);
    EXPECT_EQ(game->_guideHolder->getChildrenCount(), 0u);

    // The flags are not reset here, so the second start skips the story and its offer comes 8
    // seconds sooner.
    EXPECT_NEAR(withStory - secondsToTheOffer(), 8, 0.1);
    declineTheOffer();
    EXPECT_EQ(game->_guideHolder->getChildrenCount(), 0u);
    back();
    EXPECT_TRUE(game->isGamePaused());
}

TEST_F(FirstGameTest, TheToolTutorialFiresAFreeThunderAndBackThenPausesAgain) {
    startGame();
    UserDefault::getInstance()->setBoolForKey("HAS_SHOWED_GUIDE", false);
    clearGrid();
    // The reference keeps the block readable at the end, even if the grid has let go of it by
    // then.
    const RefPtr target(static_cast<NumberBlock*>(place(BLOCK_SQUARE, 0, 5, 99)));
    const int thunders = user()->getThunderCount();
    shoot(90);
    ASSERT_TRUE(waitFor([this] { return find<GameNoviceGuide>(); }));
    back();
    EXPECT_FALSE(game->isGamePaused());

    for (int step = 0; step < 3; ++step) {
        ASSERT_NE(game->_guide, nullptr);
        // The touch area is read anew in each round, because a tap can move the tutorial on to
        // another place.
        const Rect area = game->_guide->getTouchArea();
        tap(area.origin + area.size.centre());
        runSeconds(2);
    }
    EXPECT_EQ(game->_guide, nullptr);
    EXPECT_LT(target->getRestCount(), 99);
    EXPECT_EQ(user()->getThunderCount(), thunders);
    back();
    EXPECT_TRUE(game->isGamePaused());
}

TEST_F(FirstGameTest, TheRecallHintStaysForALongVolleyAndIsBriefOnceItWasFollowed) {
    user()->setRoleID(UserInfo::kGemsRole);
    startGame();
    // The first round ends with the drag that the hint asks for, which is why the second round
    // expects the hint to leave by itself within 1.6 seconds.
    for (const bool stays : {true, false}) {
        ASSERT_TRUE(waitForAim());
        clearGrid();
        setBalls(1);
        shoot(10);
        ASSERT_TRUE(waitFor([this] { return game->_returnAllBallsGuide != nullptr; }, 6));
        runSeconds(1.6f);
        // The ball must still be flying here, or the hint could be gone merely because the volley
        // was over.
        ASSERT_FALSE(game->_flyingBalls.empty());
        EXPECT_EQ(game->_returnAllBallsGuide != nullptr, stays);
        drag({320, 900}, {320, 500}, 1);
        EXPECT_EQ(game->_returnAllBallsGuide, nullptr);
    }
}

}  // namespace
