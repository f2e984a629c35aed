/*
 * Plays chests through a round: a broken chest waits as a ghost, the next move of the rows opens
 * its window, and the open button leads by way of a video to a reward. `win` runs that whole path
 * with a chosen reward, and `expectPlayGoesOn` checks at the end that the window is gone, the
 * player can aim and input is on again. The helpers assert, which leaves just the helper itself,
 * so callers that must stop too wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/audio/Audio.h"
#include "game/chests/ChestTest.h"
#include "game/model/AudioSetting.h"
#include "game/play/chests/ChestGhost.h"
#include "game/play/chests/ChestLayer.h"

using testing::ElementsAre;

namespace {

class ChestRoundTest : public ChestTest {
protected:
    static bool inputIsOn() {
        return GameUtils::getInstance()->isGlobalTouchEnabled() && GameUtils::getInstance()->isGlobalKeyboardEnabled();
    }

    // Reads the saved count and not the window, so it also works once the window has closed.
    static int chestsOpened() {
        int count = 0;
        DataCoder::getInstance()->loadValue(ChestLayer::kOpenedCountKey, &count);
        return count;
    }

    // Gives the next opening to this type: after three opened chests its order becomes {4}, while
    // the other orders are emptied so that none competes. The type must be in the table, as `at`
    // throws otherwise.
    static void forceReward(int type) {
        for (auto& [id, reward] : user()->getChestStaticInfos()) reward.order.clear();
        user()->getChestStaticInfos().at(type).order = {chestsOpened() + 1};
    }

    ChestLayer* window() const { return find<ChestLayer>(); }

    bool anyWindowIsShown() const {
        return std::ranges::any_of(game->_uiLayer->getChildren(), [](Node* child) {
            const auto* shown = dynamic_cast<BaseWindow*>(child);
            return shown && shown->getWindowState() == BaseWindow::WindowState::Shown;
        });
    }

    void breakChestAt(int column, int row) { grid()->removeBlock(place(BLOCK_CHEST, column, row)); }

    void moveRows() {
        game->startNewRound();
        ASSERT_TRUE(waitForAim());
    }

    // The field is reset first, so that blocks from earlier rounds don't sink to the floor over a
    // long loop. An enabled close button is the sign that the window takes input.
    void bringChest() {
        resetField();
        breakChestAt(3, 4);
        moveRows();
        ASSERT_TRUE(waitFor([this] { return window() && window()->closeButton->isEnabled(); }));
    }

    // Ends in one of two states: the window has closed, or it stays open because the demon has
    // come and has health to lose.
    void win(int type) {
        forceReward(type);
        ASSERT_NO_FATAL_FAILURE(bringChest());
        tapOn(window()->openButton);
        ASSERT_TRUE(waitFor([this] { return !window() || window()->getDemonHP() > 0; }));
    }

    void slash() {
        const Vec2 demon = window()->totem->convertToWorldSpace({157, 140});
        drag(demon + Vec2(150, 0), demon - Vec2(150, 0), 4);
    }

    void expectPlayGoesOn() {
        ASSERT_TRUE(waitFor([this] { return !window() && game->canAim(); }));
        EXPECT_TRUE(inputIsOn());
    }
};

TEST_F(ChestRoundTest, EveryRewardEndsWithInputOn) {
    ASSERT_EQ(user()->getChestStaticInfos().size(), 24u);
    // `win` rewrites the orders inside the entries but adds and removes none, so the loop over the
    // same table stays valid.
    for (const auto& [id, reward] : user()->getChestStaticInfos()) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(win(id));
        EXPECT_EQ(window() != nullptr, id == kChestHelmet);
        runSeconds(2);
        // The demon and the shops wait for the player.
        const bool waits = id == kChestHelmet || (id >= kChestThunderBallShop && id <= kChestNoAdsShop);
        ASSERT_EQ(anyWindowIsShown(), waits);
        if (waits) {
            pressKey(KeyCode::Escape);
            runSeconds(2);
            ASSERT_FALSE(anyWindowIsShown());
        }
        ASSERT_NO_FATAL_FAILURE(expectPlayGoesOn());
    }
    EXPECT_EQ(chestsOpened(), 24);
    // The demon was left with the back key, so its helmet was not won.
    EXPECT_EQ(user()->getHelmetCount(), 0);

    // Of the six items the bar has kept three, and later chests have left them alone.
    EXPECT_THAT(barItems(), ElementsAre(kChestRowHit, kChestColumnHit, kChestScatter));
    for (const Node* item : bar()->getBarButtonList()) EXPECT_FLOAT_EQ(item->getScale(), 0.75f);
    tapOn(bar()->getBarButtonList()[1]);
    EXPECT_EQ(bar()->getSelectType(), kChestColumnHit);
    relaunchSavedGame();
    EXPECT_THAT(barItems(), ElementsAre(kChestRowHit, kChestColumnHit, kChestScatter));
}

TEST_F(ChestRoundTest, TheOpeningIsHeardAndTheBackKeyPausesAfterIt) {
    win(kChestRowHit);
    // Flushed first, so that sounds still waiting are in the history when it is read.
    AudioSetting::getInstance()->flush();
    std::vector<std::string> heard;
    for (const auto& sound : Audio::getInstance()->getHistory()) heard.push_back(sound.file);
    EXPECT_THAT(heard,
                testing::IsSupersetOf({testing::EndsWith("se_lianji4.mp3"), testing::EndsWith("ads_box_open.mp3"),
                                       testing::EndsWith("ads_box_icon_occur.mp3")}));
    runFrames();
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(game->isGamePaused());
}

TEST_F(ChestRoundTest, OneChestWaitsUntilItIsWavedAwayOrReachesTheFloor) {
    breakChestAt(2, 4);
    ChestGhost* first = game->pendingChest;
    breakChestAt(4, 4);
    EXPECT_EQ(game->pendingChest, first);
    runSeconds(1.1f);
    tapOn(first->closeButton);
    runSeconds(0.5f);
    EXPECT_EQ(find<ChestGhost>(), nullptr);

    // From row 1 a single move takes the ghost to the floor, where it goes without opening a
    // window. The chest that `bringChest` breaks in row 4 still has room to sink, and its window
    // opens.
    breakChestAt(2, 1);
    moveRows();
    runSeconds(0.5f);
    EXPECT_EQ(find<ChestGhost>(), nullptr);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(inputIsOn());
}

TEST_F(ChestRoundTest, WithoutAWholeVideoTheChestStaysShutAndBackLeavesIt) {
    bringChest();
    // Replaces the "watch" of the setup before the button starts the video.
    script("video", "skip");
    tapOn(window()->openButton);
    runSeconds(5);
    EXPECT_TRUE(window()->openButton->isEnabled());
    pressKey(KeyCode::Escape);
    expectPlayGoesOn();
    EXPECT_EQ(chestsOpened(), 0);
}

TEST_F(ChestRoundTest, AnEmptyTableClosesTheWindow) {
    user()->getChestStaticInfos().clear();
    bringChest();
    tapOn(window()->openButton);
    expectPlayGoesOn();
}

TEST_F(ChestRoundTest, ARewardOfNoUseIsDrawnAgain) {
    user()->gainHelmetCount(5);
    // The comparison gives weight 1 to the scatter pickup and 0 to the rest. The order still names
    // the helmet, but a player with five helmets has no use for a sixth, so the draw by weight
    // decides and can give one result.
    for (auto& [id, reward] : user()->getChestStaticInfos()) reward.weight = id == kChestScatter;
    win(kChestHelmet);
    EXPECT_THAT(barItems(), ElementsAre(kChestScatter));
}

TEST_F(ChestRoundTest, TheDemonIsTougherForEveryHelmet) {
    for (const int slashes : {10, 30, 80, 200, 600}) {
        const int helmets = user()->getHelmetCount();
        ASSERT_NO_FATAL_FAILURE(win(kChestHelmet));
        const Vec2 demon = window()->totem->convertToWorldSpace({157, 140});
        // This drag is 80 long, against 300 for `slash`, and is too short to count: the demon must
        // still have its full health afterwards.
        drag(demon - Vec2(40, 0), demon + Vec2(40, 0));
        ASSERT_EQ(window()->getDemonHP(), slashes);
        for (int i = 1; i < slashes; ++i) slash();
        // With one point left after all but one of the slashes, each has taken exactly one.
        ASSERT_EQ(window()->getDemonHP(), 1);
        slash();
        ASSERT_TRUE(waitFor([this] { return window()->helmetButton && window()->helmetButton->isEnabled(); }));
        tapOn(window()->helmetButton);
        ASSERT_NO_FATAL_FAILURE(expectPlayGoesOn());
        EXPECT_EQ(user()->getHelmetCount(), helmets + 1);
    }
}

TEST_F(ChestRoundTest, NoShotLeavesBeforeACurseHasReachedTheHand) {
    setBalls(7);
    win(kChestHalfBalls);
    // Shoots while the curse is still on its way, so the tap must do nothing. Half of 7 is rounded
    // down to 3.
    shoot(90);
    EXPECT_FALSE(game->_shooting);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getRestBallsCount(), 3);
}

}  // namespace
