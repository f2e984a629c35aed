/*
 * Operates the home screen as a player would, with taps, drags and the back key, and checks which
 * windows open and what is kept in the player's data. showHome builds the screen afresh, and
 * showIdleHome goes on until the buttons work and the sign-in window is out of the way. Touches
 * land on fixed points, so these tests depend on the layout of the screen.
 */
#include "core/GameUtils.h"
#include "game/common/Sheets.h"
#include "game/model/AudioSetting.h"
#include "game/play/windows/LeaveWindows.h"
#include "game/screens/daily/ComboLoginUI.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/home/RoleCarousel.h"
#include "game/screens/home/ValueGiftButton.h"
#include "game/screens/pay/PayWarningUI.h"
#include "game/screens/roles/RoleUI.h"
#include "game/windows/WindowTest.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/text/VeltoLabel.h"
#include "ui/time/AntiClockTimer.h"

namespace {

// Touch points for the tests. They must move with the layout, or the taps hit something else.
constexpr Vec2 kMiddleRole{320, 440};
constexpr Vec2 kTasksBubble{320, 670};
constexpr Vec2 kMuteButton{590, 45};

class HomeTest : public WindowTest {
protected:
    /// As at a launch. Its buttons have not been switched on yet.
    void showHome() {
        // A test may open the screen several times, so the old one goes first. Textures and the
        // day are loaded before the new screen is created.
        if (home) home->removeFromParent();
        for (const std::string& sheet : sheetsOf(SheetSet::Home)) GameUtils::addPVRToTextureCache(sheet);
        user()->loadServerDay();
        home = HomeScene::create(false);
        scene()->addChild(home);
    }

    void showIdleHome() {
        showHome();
        runSeconds(2);
        // The sign-in window does not have to appear on later openings, and a back without it
        // would ask to quit.
        if (find<ComboLoginUI>()) back();
    }

    // Gives the role whose cell lies within the tolerance of the middle, measured horizontally, or
    // 0 if none does. A small tolerance tells a snapped cell from one that is just nearest.
    int roleInTheMiddle(float tolerance) const {
        for (ScrollContainerCell* cell : home->carousel->row->getCells()) {
            if (std::abs(cell->getOffsetFromSpecAreaToThisCell().x) <= tolerance) {
                return static_cast<HomeRoleSelectCell*>(cell)->getID();
            }
        }
        return 0;
    }

    HomeScene* home = nullptr;
};

TEST_F(HomeTest, TheCarouselOpensOnThePlayersRoleAndChangesNothing) {
    for (int id = 1; id <= 9; ++id) user()->unlockRole(id);
    for (int id = 1; id <= 9; ++id) {
        user()->setRoleID(id);
        showIdleHome();
        // Neither opening the screen nor this event may write another role to the player's data.
        GameUtils::dispatchCustomEvent("RRL");
        settle();
        EXPECT_EQ(user()->getRoleID(), id);
        EXPECT_EQ(roleInTheMiddle(25), id);
    }
}

TEST_F(HomeTest, ARoleDraggedToTheMiddleSnapsThereAndIsKept) {
    user()->unlockRole(3);
    user()->unlockRole(7);
    showIdleHome();
    // The finger moves 220 units to the left. The carousel then needs time to come to rest, and
    // the tolerance of 2 shows that it has snapped.
    drag({500, 440}, {280, 440}, 40);
    runSeconds(3);
    EXPECT_EQ(roleInTheMiddle(2), 7);
    // The end of a drag must not be taken for a tap on the role.
    EXPECT_EQ(find<RoleUI>(), nullptr);
    // After a restart the role can come only from storage.
    restart();
    EXPECT_EQ(user()->getRoleID(), 7);
}

TEST_F(HomeTest, TheSignInComesFirstAndBackThenAsksToQuit) {
    showHome();
    // Too early for the buttons: both the tap and the key must be ignored, and the sign-in must
    // still come.
    runSeconds(0.6f);
    tap(kMiddleRole);
    pressKey(KeyCode::Escape);
    settle();
    EXPECT_NE(find<ComboLoginUI>(), nullptr);
    EXPECT_EQ(find<RoleUI>(), nullptr);

    back();
    EXPECT_EQ(find<PopUpWindow>(), nullptr);
    // With no window open, back asks to quit. One more back closes that question, and only then
    // does the role react to the tap.
    back();
    EXPECT_NE(find<ExitWindowUI>(), nullptr);
    back();
    tap(kMiddleRole);
    settle();
    EXPECT_NE(find<RoleUI>(), nullptr);
}

TEST_F(HomeTest, WithoutATimeTheTasksGiveAWarning) {
    showIdleHome();
    // Zero stands for a time that has not been fetched.
    GameUtils::getInstance()->webTimeAtFetch = 0;
    tap(kTasksBubble);
    settle();
    EXPECT_NE(find<PayWarningUI>(), nullptr);
    back();
    // Closing the warning must give the keys back to the home screen.
    EXPECT_FALSE(home->keyPackage.isPausedKeyListener());
}

TEST_F(HomeTest, MutingWhileTheMusicFadesInKeepsItSilent) {
    showIdleHome();
    AudioSetting* audio = AudioSetting::getInstance();
    audio->fadeOutInMusic(scene(), "audio/bgm_menu.mp3", true);
    tap(kMuteButton);
    // Long enough for the whole fade to pass. Its later steps set the volume too and must not undo
    // the muting.
    runSeconds(5);
    EXPECT_TRUE(user()->getMuteState());
    EXPECT_EQ(audio->getMusicVolume(), 0);
}

TEST_F(HomeTest, TheGemGuideAndThenTheHelmetGuideComeOnceEach) {
    showIdleHome();
    user()->gainGemsCount(1);
    user()->gainHelmetCount(1);
    // Counted before the guides appear, to show at the end that they have removed themselves.
    const size_t pieces = home->background->getChildrenCount();
    EXPECT_TRUE(home->checkToShowFirstHelmetOrGems());
    // The first call showed the gem guide, so the helmet guide is still to come. The second call
    // uses it up, and the third finds nothing.
    EXPECT_TRUE(user()->canShowFirstHelmetGuide());
    EXPECT_TRUE(home->checkToShowFirstHelmetOrGems());
    EXPECT_FALSE(home->checkToShowFirstHelmetOrGems());
    runSeconds(6.5f);
    EXPECT_EQ(home->background->getChildrenCount(), pieces);
}

TEST_F(HomeTest, ALimitedGiftCountsDownAndBecomesAPlainOne) {
    showIdleHome();
    auto* button = createRef<ValueGiftButton>();
    home->addChild(button);
    user()->startLimitedGiftTime();
    button->goLimitedGift();
    ASSERT_TRUE(button->isInLimitedState());

    button->countdown->setRestDuration(3726.5, false);
    runFrames();
    // 3726 seconds are 3600 + 2 * 60 + 6. The fraction of a second is dropped.
    EXPECT_EQ(button->timeLabel->getString(), "01:02:06");
    button->countdown->setRestDuration(1, false);
    // The countdown of one second runs out here, which must end both the button's state and the
    // stored offer.
    runSeconds(2);
    EXPECT_FALSE(button->isInLimitedState());
    EXPECT_FALSE(user()->isLimitedGiftButtonCanShow());
}

}  // namespace
