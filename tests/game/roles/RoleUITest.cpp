/*
 * Plays through the window where roles and balls are chosen, bought, rescued or unlocked by
 * waiting. The tests set up the player's data, open the window, scroll an item into view and press
 * the button of its detail panel, then check both the panel and the stored data. What has to
 * survive a new window lives in the user data and in time_unlock, so several tests call open()
 * again in mid-test. Most steps run some time afterwards, because the panels react over several
 * frames.
 */
#include "core/GameUtils.h"
#include "core/LanguageManager.h"
#include "engine/base/Clock.h"
#include "game/GameTest.h"
#include "game/common/Labels.h"
#include "game/common/Sheets.h"
#include "game/play/role/SpineRole.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "game/screens/lists/ItemList.h"
#include "game/screens/roles/BallDetail.h"
#include "game/screens/roles/RoleDetail.h"
#include "game/screens/roles/RoleUI.h"
#include "game/screens/roles/TimeUnlock.h"
#include "game/screens/shops/RescueShops.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kHour = 3600;
constexpr int kRatingBall = 115;
constexpr int kTimeBall = 116;

class RoleUITest : public GameTest {
protected:
    /// As a new home screen would, builds the window afresh.
    void open() {
        for (const std::string& sheet : sheetsOf(SheetSet::Home)) GameUtils::addPVRToTextureCache(sheet);
        if (ui) ui->removeFromParent();
        ui = RoleUI::create();
        // As a child of the window, the dispatcher leaves the scene with it, so reopening does not
        // pile up key handlers.
        ui->addChild(CustomKeyEventDispatcher::create());
        scene()->addChild(ui);
        runFrames(2);
        ui->showUp();
        runSeconds(0.3f);
    }

    template <typename Info>
    void scrollTo(ItemList* list, const std::vector<Info*>& items, int id) {
        const auto found = std::ranges::find(items, id, &Info::id);
        // A failed ASSERT returns from this helper only, and the calling test goes on with the
        // list where it was.
        ASSERT_NE(found, items.end());
        // The list's cell 0 holds no item, so item n sits in cell n + 1. Code that goes from a
        // cell back to its item subtracts 1.
        list->cellScrollToSpecArea(static_cast<int>(found - items.begin()) + 1, 0);
        runFrames(2);
    }
    void showRole(int id) { scrollTo(ui->roleList, ui->roles, id); }
    void showBall(int id) { scrollTo(ui->ballList, ui->balls, id); }

    void press(InfoDetail* detail) {
        tapOn(detail->m_getButton());
        runSeconds(0.5f);
    }
    static std::string caption(const InfoDetail* detail) { return detail->buttonLabel->getString(); }
    static void moveClock(int seconds) { Clock::advance(seconds); }

    // Not an owning pointer: the scene keeps the window alive, and open() replaces it.
    RoleUI* ui = nullptr;
};

TEST_F(RoleUITest, OpensOnThePlayersChoiceAndListsNothingSecret) {
    user()->unlockRole(6);
    user()->setRoleID(6);
    user()->setBallID(120);
    // One gem is enough for the gems role to be listed, while the helmet role stays out because no
    // helmet has been gained.
    user()->gainGemsCount(1);
    open();
    EXPECT_EQ(ui->roleDetail->getRoleInfo()->id, 6);
    EXPECT_FALSE(ui->roleDetail->m_getButton()->isVisible());
    EXPECT_EQ(ui->ballDetail->getBallInfo(), ui->balls.front());
    EXPECT_FALSE(ui->figures.contains(UserInfo::kHelmetRole));
    EXPECT_TRUE(ui->figures.contains(UserInfo::kGemsRole));
    EXPECT_EQ(ui->balls.size(), 19u);
    // Equal prices are allowed; the list only may not go down in price.
    EXPECT_TRUE(std::ranges::is_sorted(ui->balls, {}, &BallInfo::price));

    pressKey(KeyCode::Escape);
    runSeconds(0.5f);
    EXPECT_FALSE(ui->isVisible());
}

TEST_F(RoleUITest, AFlingEndsCentredOnARoleWithTheRightFigures) {
    open();
    const Vec2 slot = ui->roleList->convertToWorldSpace({240, 90});
    // Negative strokes move on to later roles and positive ones go back. Both lengths must end
    // with a cell filling the slot, which is an area of 1.
    for (const float stroke : {-90.f, -230.f, -230.f, 110.f, 230.f, 230.f}) {
        drag(slot, slot + Vec2(stroke, 0), 8);
        runSeconds(3);
        const TableViewCell* selected = ui->roleList->getSpecSelectedCell();
        EXPECT_NEAR(ui->roleList->getSpecSelectedCellArea(selected), 1, 0.001f);
        EXPECT_EQ(ui->roleDetail->getRoleInfo(), ui->roles.at(selected->getIdx() - 1));
        for (TableViewCell* tableCell : ui->roleList->getUsedCells()) {
            const RoleCell* cell = find<RoleCell>(tableCell);
            // Cells without a RoleCell have no role behind them; for cell 0 the lookup below would
            // ask for index -1 and throw.
            if (!cell) continue;
            // Each role has one figure, which moves along as cells are reused. Comparing pointers
            // catches a cell that still shows the figure of its former role.
            EXPECT_EQ(find<SpineRole>(tableCell), ui->figures[ui->roles.at(tableCell->getIdx() - 1)->id].get());
        }
    }
    // Scrolling only previews a role; the player's choice changes on a press.
    EXPECT_EQ(user()->getRoleID(), UserInfo::kDefaultRole);
}

TEST_F(RoleUITest, GoldBuysOnlyWhenThereIsEnoughAndUsingIsASecondStep) {
    // One gold too few for role 3. The 1200 set further down pays for role 3 and ball 102 together
    // and leaves exactly 0.
    user()->setGolds(799);
    open();
    showRole(3);
    press(ui->roleDetail);
    ASSERT_NE(find<GoldPromptWindowUI>(), nullptr);
    EXPECT_FALSE(user()->checkRoleUnlock(3));
    tapOn(find<GoldPromptWindowUI>()->getCloseButton());
    runSeconds(1);

    user()->setGolds(1200);
    showBall(102);
    press(ui->roleDetail);
    press(ui->ballDetail);
    EXPECT_EQ(user()->getGolds(), 0);
    EXPECT_EQ(user()->getRoleID(), UserInfo::kDefaultRole);
    // The first pair of presses bought both items without putting them to use; the same buttons
    // now select them.
    press(ui->roleDetail);
    press(ui->ballDetail);
    EXPECT_EQ(user()->getRoleID(), 3);
    EXPECT_EQ(user()->getBallID(), 102);
    EXPECT_FALSE(ui->roleDetail->m_getButton()->isVisible());
}

TEST_F(RoleUITest, ARoleIsRevealedStepByStepAndRescuedWithoutSpending) {
    // Member pointers let one loop serve both currencies. The last three numbers are the counts at
    // which the name, the description and the rescue become available.
    const struct {
        int role;
        void (UserInfo::*gain)(int);
        int (UserInfo::*count)() const;
        int nameAt, detailsAt, rescueAt;
    } cases[] = {{UserInfo::kHelmetRole, &UserInfo::gainHelmetCount, &UserInfo::getHelmetCount, 3, 4, 5},
                 {UserInfo::kGemsRole, &UserInfo::gainGemsCount, &UserInfo::getGemsCount, 30, 70, 99}};
    for (const auto& each : cases) {
        (user()->*each.gain)(1);
        // The first item is gained before the window opens, because a secret role without any is
        // not listed and showRole() could not find it.
        open();
        showRole(each.role);
        // The window stays open while the count rises, so the labels have to follow each gain at
        // once. For helmets, 2 shows neither text, 3 the name and 4 the description as well.
        for (int held = 2; held <= each.rescueAt; ++held) {
            (user()->*each.gain)(1);
            ASSERT_EQ(ui->roleDetail->nameLabel->getString() != "???", held >= each.nameAt) << held;
            ASSERT_EQ(ui->roleDetail->description->getString() != "??????", held >= each.detailsAt) << held;
        }
        press(ui->roleDetail);
        EXPECT_TRUE(user()->checkRoleUnlock(each.role));
        // The full count is still there, so the rescue needs the items but does not use them up.
        EXPECT_EQ((user()->*each.count)(), each.rescueAt);
    }
}

TEST_F(RoleUITest, ARescueThatIsShortOpensItsShopAndBackClosesOnlyThat) {
    // Each count is one short of its rescue, which takes 5 helmets or 99 gems.
    user()->gainHelmetCount(4);
    user()->gainGemsCount(98);
    open();
    for (const int role : {UserInfo::kHelmetRole, UserInfo::kGemsRole}) {
        showRole(role);
        press(ui->roleDetail);
        runSeconds(1);
        EXPECT_EQ(find<HelmetShopWindow>() != nullptr, role == UserInfo::kHelmetRole);
        EXPECT_EQ(find<GemShopWindow>() != nullptr, role == UserInfo::kGemsRole);
        // Escape must reach the shop alone. The second role relies on it, as it is tried in the
        // same window.
        pressKey(KeyCode::Escape);
        runSeconds(2);
        EXPECT_EQ(find<RescueShop>(), nullptr);
        EXPECT_TRUE(ui->isVisible());
        EXPECT_FALSE(user()->checkRoleUnlock(role));
    }
}

TEST_F(RoleUITest, RatingGivesTheRatedBallFreeThoughTheListMovesOn) {
    // With a price set, a purchase by mistake would show up as missing gold.
    user()->findBall(kRatingBall)->price = 100;
    user()->setGolds(5000);
    open();
    showBall(kRatingBall);
    // A bare tap instead of press(), which would wait half a second. The list has to move on while
    // the rating is still under way, and the reward must still go to the ball that was tapped.
    tapOn(ui->ballDetail->m_getButton());
    showBall(102);
    runSeconds(0.5f);
    EXPECT_TRUE(user()->checkBallUnlock(kRatingBall));
    EXPECT_EQ(user()->getGolds(), 5000);
}

TEST_F(RoleUITest, FourVideosADayShortenTheWaitWhichEndsByItself) {
    const BallInfo& ball = *user()->findBall(kTimeBall);
    open();
    showBall(kTimeBall);
    // The first press starts the wait; the later ones ask for videos.
    press(ui->ballDetail);
    const auto watch = [this](const char* how) {
        script("video", how);
        press(ui->ballDetail);
        runSeconds(3);
    };
    // A skipped video earns nothing: the hint still reads just under two days.
    watch("skip");
    EXPECT_EQ(ui->ballDetail->hintLabel->getString(), "1 D 23 H ");
    // Of the five videos only four count, and together they take the wait from about 48 hours to
    // 24. The tolerance of 60 seconds covers the time that the test itself runs.
    for (int video = 0; video < 5; ++video) watch("watch");
    EXPECT_NEAR(*time_unlock::secondsLeft(ball), 24 * kHour, 60);
    EXPECT_FALSE(ui->ballDetail->m_getButton()->isEnabled());

    // A new window must not hand out new videos on the same day.
    open();
    EXPECT_EQ(time_unlock::videosLeft(), 0);
    showBall(kTimeBall);
    moveClock(24 * kHour);
    // Longer than one second, so that the panel notices the end of the wait without being touched.
    runSeconds(1.1f);
    EXPECT_EQ(caption(ui->ballDetail), localized("role_18"));
    press(ui->ballDetail);
    EXPECT_TRUE(user()->checkBallUnlock(kTimeBall));

    open();
    // The clock has moved on by a day, which brings the four videos back.
    EXPECT_EQ(time_unlock::videosLeft(), 4);
}

TEST_F(RoleUITest, ACountdownDoesNotFollowTheListToAnOwnedBall) {
    user()->unlockBall(102);
    open();
    showBall(kTimeBall);
    press(ui->ballDetail);
    showBall(102);
    // Time enough for a countdown left running to write its text over the owned ball's caption, if
    // it were still tied to the panel.
    runSeconds(2);
    EXPECT_EQ(caption(ui->ballDetail), localized("role_7"));
    EXPECT_FALSE(ui->ballDetail->adsBadge->isVisible());
}

TEST_F(RoleUITest, InArabicThePanelsReadFromTheRightWithoutRunningIntoTheirButtons) {
    // The left-to-right pass is the control: the title must be on the left there and on the right
    // in Arabic.
    for (const bool arabic : {false, true}) {
        // Set before open(), so that the new window is built for that reading direction.
        Label::setArabic(arabic);
        open();
        for (const int role : {1, 2}) {
            showRole(role);
            for (const InfoDetail* detail : std::initializer_list<const InfoDetail*>{ui->roleDetail, ui->ballDetail}) {
                const Rect title = detail->titleLabel->getBoundingBox();
                const Rect name = detail->nameLabel->getBoundingBox();
                EXPECT_EQ(title.getMidX() > name.getMidX(), arabic);
                for (const Node* control : std::initializer_list<const Node*>{detail->button, detail->inUseMark}) {
                    // A hidden button or mark may lie under the words, so only the visible one
                    // counts.
                    if (!control->isVisible()) continue;
                    for (const Rect& words : {title, name, detail->description->getBoundingBox()}) {
                        EXPECT_FALSE(words.intersectsRect(control->getBoundingBox())) << arabic << " role " << role;
                    }
                }
            }
        }
    }
    // The setting is static and would carry over into later tests.
    Label::setArabic(false);
}

TEST_F(RoleUITest, BothPanelsOfferSignInGiftAndGoldAlikeAndTheButtonAsksForThatWay) {
    // The Gold and BallRating rows expect the same result, so a rating ball shown through this
    // shared path looks like one sold for gold.
    const struct {
        GetMethod method;
        const char* hint;  // empty where the price row shows gold
        const char* caption;
        const char* asked;
    } cases[] = {
        {GetMethod::SignIn, "role_11", "role_10", "signIn"},
        {GetMethod::Gift, "role_12", "role_10", "gift"},
        {GetMethod::Gold, "", "role_6", "unlock"},
        {GetMethod::BallRating, "", "role_6", "unlock"},
    };
    open();
    for (InfoDetail* detail : std::initializer_list<InfoDetail*>{ui->roleDetail, ui->ballDetail}) {
        for (const auto& row : cases) {
            std::string asked;
            // The inner function holds a reference to this row's string, so the press has to come
            // before the row ends.
            const auto ask = [&asked](const char* way) { return [&asked, way] { asked = way; }; };
            // The qualified name runs the base version even where a panel overrides it, so both
            // panels start each row from the same state.
            detail->InfoDetail::goBuy();
            detail->_offerSharedWay(row.method, 250, {ask("signIn"), ask("gift"), ask("unlock")});
            EXPECT_EQ(caption(detail), localized(row.caption)) << row.asked;
            EXPECT_EQ(detail->goldGroup->isVisible(), row.hint[0] == '\0') << row.asked;
            if (row.hint[0]) {
                EXPECT_EQ(detail->hintLabel->getString(), localized(row.hint)) << row.asked;
            } else {
                EXPECT_EQ(detail->priceAmount->getString(), "250");
            }
            press(detail);
            EXPECT_EQ(asked, row.asked);
        }
    }
}

TEST_F(RoleUITest, TheTimeLeftShowsItsTwoLargestUnitsInThePlayersLanguage) {
    // The second unit is shown even when it is zero, and smaller ones are dropped, not rounded:
    // 86399 seconds lose their last 59. 90061 is a day, an hour and 61 seconds, of which the day
    // and the hour remain. Zero has a form of its own, without the trailing space.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", 86400, "1 D 0 H "}, {"", 86399, "23 H 59 M "}, {"", 3599, "59 M 59 S "}, {"", 59, "59 S "},
        {"", 0, "0 S"},          {"ar", 90061, "1 ي 1 س "}, {"ar", 0, "0 ث"}};
    for (const auto& [language, seconds, text] : cases) {
        LanguageManager::getInstance()->setLanguage(language);
        EXPECT_EQ(time_unlock::format(seconds), text) << language << " " << seconds;
    }
    // The manager is a singleton, so the last language of the table would otherwise stay set for
    // later tests.
    LanguageManager::getInstance()->setLanguage("");
}

}  // namespace
