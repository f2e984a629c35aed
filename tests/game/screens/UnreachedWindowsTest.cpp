/*
 * Creates windows and list rows that ordinary play in these tests does not lead to, and checks
 * their looks, rewards and callbacks. SetUp() starts a game and loads the home sheets; a test then
 * makes its window, adds it to the scene where it needs to be tapped, and lets time run with
 * pass(). Several tests call a window's methods directly in place of the event that would lead
 * there, such as the end of the login's preload.
 */
#include <set>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/GameTest.h"
#include "game/common/Sheets.h"
#include "game/screens/loading/LoginScene.h"
#include "game/screens/promo/AdsNativeWindow.h"
#include "game/screens/promo/PayGiftUI.h"
#include "game/screens/promo/PaymentWindows.h"
#include "game/screens/promo/RankUI.h"
#include "game/screens/stages/BillingWindowsUI.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

class UnreachedWindowsTest : public GameTest {
protected:
    // The home pictures are loaded on top of a started game, so that windows built here can find
    // sprites that belong to the home screen.
    void SetUp() override {
        GameTest::SetUp();
        startGame();
        for (const std::string& sheet : sheetsOf(SheetSet::Home)) GameUtils::addPVRToTextureCache(sheet);
    }

    // The condition is never met, so waitFor() runs for the full time and reports false, which is
    // expected and therefore discarded.
    void pass(float seconds) {
        (void)waitFor([] { return false; }, seconds);
    }
};

TEST_F(UnreachedWindowsTest, ANewRowForFirstPlaceHasItsMedalAndARecycledOneLosesIt) {
    auto* row = createRef<RankCell>();
    row->setByRank(1);
    EXPECT_TRUE(row->medal->isVisible());
    // Two sprites show the same picture of a sheet when their texture rectangles start at the same
    // point, so a freshly made sprite serves as the reference.
    EXPECT_EQ(row->medal->getTextureRect().origin,
              Sprite::createWithSpriteFrameName("ranking_no1.png")->getTextureRect().origin);
    EXPECT_FALSE(row->rankNumber->isVisible());

    // The same row is filled a second time, as a scrolling list does when it reuses rows. Whatever
    // first place had switched on must be switched off again, and the number must return.
    row->setByRank(100);
    EXPECT_FALSE(row->medal->isVisible());
    EXPECT_EQ(row->rankNumber->getString(), "100");
    EXPECT_EQ(row->roleId, 3);
    EXPECT_EQ(row->levelLabel->getString(), "700");
    EXPECT_EQ(row->nameLabel->getString(), "Bouncy Bea");
}

TEST_F(UnreachedWindowsTest, ARowOfTheRankingReadsFromTheRightInArabic) {
    for (const bool arabic : {false, true}) {
        Label::setArabic(arabic);
        auto* row = createRef<RankCell>();
        row->setByRank(1);
        // The row has no parent, so world coordinates end at the row itself and can be compared
        // with the name's box. The points are lower left corners: in Arabic the medal must start
        // beyond the name's right edge and the head before its left edge.
        const float medal = row->medal->convertToWorldSpace(Vec2()).x;
        const Rect name = row->nameLabel->getBoundingBox();
        const float head = row->head->convertToWorldSpace(Vec2()).x;
        EXPECT_EQ(medal > name.getMaxX(), arabic);
        EXPECT_EQ(head < name.getMinX(), arabic);
        EXPECT_TRUE(name.getMinX() >= 0 && name.getMaxX() <= RankCell::kSize.width) << arabic;
    }
    Label::setArabic(false);
}

TEST_F(UnreachedWindowsTest, AnEarnedGiftIsGivenOnce) {
    user()->gainPayMoney(6);
    // The count is read before the taps, so that the check sees the gain alone. Two taps on the
    // same button must add 5 hammers and not 10.
    const int hammers = user()->getHammerCount();
    auto* window = createRef<PayGiftUI>();
    scene()->addChild(window, 50);
    window->showUp();
    pass(0.5f);
    for (int tap = 0; tap < 2; ++tap) tapOn(window->claimButtons[2]);
    EXPECT_EQ(user()->getHammerCount(), hammers + 5);
    EXPECT_TRUE(user()->checkRoleUnlock(6));
    EXPECT_FALSE(window->claimButtons[2]->isEnabled());
}

TEST_F(UnreachedWindowsTest, APaymentMethodOfferedAloneStandsInTheMiddleAndIsAnsweredOnceTheWindowHasHidden) {
    // Pairs the method that sets up an offer with the buttons it should show, so the three setups
    // share one test body.
    struct Offer {
        void (PayMethodWindowUI::*offer)();
        bool channel, phoneOperator;
    };
    for (const Offer& offer :
         {Offer{&PayMethodWindowUI::setChannelMethod, true, false},
          Offer{&PayMethodWindowUI::setOperMethod, false, true}, Offer{&PayMethodWindowUI::setMixMethod, true, true}}) {
        // Names the case as 1 for the channel alone, 2 for the operator alone and 3 for both.
        SCOPED_TRACE(offer.channel + 2 * offer.phoneOperator);
        auto* window = createRef<PayMethodWindowUI>();
        std::string answer;
        // Both callbacks refer to a string that lasts for one round of the loop, which is why the
        // window is removed before the round ends.
        window->setOnChannelCallback([&] { answer = "channel"; });
        window->setOnOperCallback([&] { answer = "operator"; });
        scene()->addChild(window, 50);
        (window->*offer.offer)();
        window->showUp();
        pass(0.5f);

        // True when exactly one method is offered. The button then stands at 322, halfway between
        // the two places used for a pair: (212 + 432) / 2.
        const bool alone = offer.channel != offer.phoneOperator;
        EXPECT_EQ(window->channelButton->isVisible(), offer.channel);
        EXPECT_EQ(window->operatorButton->isVisible(), offer.phoneOperator);
        if (offer.channel) {
            EXPECT_EQ(window->channelButton->getPosition(), Vec2(alone ? 322 : 212, 250));
        }
        if (offer.phoneOperator) {
            EXPECT_EQ(window->operatorButton->getPosition(), Vec2(alone ? 322 : 432, 250));
        }

        // The keys reach every offered method and no other.
        std::set<Node*> reached;
        // The walk goes in all four directions and notes the selected button after each key. A
        // hidden button that could still be selected would turn up in the set.
        for (const KeyCode key : {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow,
                                  KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::LeftArrow}) {
            pressKey(key);
            reached.insert(window->getKeyTargetsPackage().getSelectedButton());
        }
        EXPECT_EQ(reached.contains(window->channelButton), offer.channel);
        EXPECT_EQ(reached.contains(window->operatorButton), offer.phoneOperator);

        tapOn(offer.channel ? window->channelButton : window->operatorButton);
        // The answer must still be empty directly after the tap and be there half a second later,
        // because the callback waits until the window has hidden.
        EXPECT_EQ(answer, "");
        pass(0.5f);
        EXPECT_EQ(answer, offer.channel ? "channel" : "operator");
        window->removeFromParent();
    }
}

TEST_F(UnreachedWindowsTest, ANativeAdPlaceLeavesWithItsActionsWhenTheBannerIsClosed) {
    // The test holds its own reference, so the place can still be questioned after it has left the
    // scene.
    const RefPtr<AdsNativeWindow> place(createRef<AdsNativeWindow>());
    scene()->addChild(place);
    // This action would run for five seconds, so a count of zero straight after the event shows
    // that closing stopped it and that it did not simply run out.
    place->runAction(DelayTime::create(5));
    AdsNativeWindow::dispatchCloseEvent();
    EXPECT_EQ(place->getParent(), nullptr);
    EXPECT_EQ(place->getNumberOfRunningActions(), 0);
    AdsNativeWindow::dispatchCloseEvent();  // with no one to hear it
}

TEST_F(UnreachedWindowsTest, TheLastStagePaysItsRewardAndLeadsNoFurther) {
    // Stage 500 is the last one: its reward is still paid, but the button that leads onward is
    // disabled.
    user()->setNowStage(500);
    const int gold = user()->getGolds();
    game->popUpStageSuccessWindow();
    pass(2);
    EXPECT_EQ(user()->getGolds(), gold + user()->rewardStageGold(500));
    EXPECT_FALSE(find<BillingWindowsUI>()->rightButton->isEnabled());
}

TEST_F(UnreachedWindowsTest, TheLoginSucceedsByItselfAndMovesOnAfterThePreload) {
    const RefPtr<Scene> next(Scene::create());
    auto* login = createRef<LoginScene>();
    scene()->addChild(login, 50);
    login->setGameScene(next, false);
    login->loginDelay();
    pass(1);
    EXPECT_TRUE(GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE);
    EXPECT_EQ(login->getChildByName("BlackTouch"), nullptr);

    // Reports the preload as finished by hand. The login must then bring up the scene given to
    // setGameScene() within two seconds, and the flag that the login had raised must be down
    // again.
    login->_onPreloadSyncFinished({});
    EXPECT_TRUE(waitFor([&] { return Director::getInstance()->getRunningScene() == next.get(); }, 2));
    EXPECT_FALSE(GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE);
}

}  // namespace
