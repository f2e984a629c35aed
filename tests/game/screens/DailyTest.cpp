/*
 * Drives the daily task window and the seven-day sign-in through taps, restarts and a clock that
 * is moved forward by days. launchAndOpen() restarts the program and shows one window beside a
 * button with a red point, so each launch also tests what was stored by the one before. The tests
 * then compare gold, tools and unlocks with the expected prizes, and check that the red point
 * agrees with what is left to claim.
 */
#include "core/GameUtils.h"
#include "engine/base/Clock.h"
#include "game/GameTest.h"
#include "game/common/Sheets.h"
#include "game/screens/daily/ComboLoginUI.h"
#include "game/screens/daily/DailyTaskViews.h"
#include "game/screens/daily/DailyTaskWindowUI.h"
#include "game/screens/gold/GoldGiftUI.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr double kDay = 24 * 3600;

class DailyTest : public GameTest {
protected:
    /// Starts the program anew, and opens the window beside a button with its red point.
    template <typename Window>
    Window* launchAndOpen(const char* redPointTarget) {
        restart();
        _prepareProgram();
        // The textures have to be in the cache before the button and the window are built from
        // them.
        for (const std::string& sheet : sheetsOf(SheetSet::Home)) GameUtils::addPVRToTextureCache(sheet);
        scene()->addChild(CustomKeyEventDispatcher::create());
        opener = SpriteButtonRedPoint::create("home_yl1.png", "red_point.png");
        opener->bindTarget(redPointTarget);
        scene()->addChild(opener);
        Window* window = Window::create();
        scene()->addChild(window);
        show(window);
        return window;
    }

    void show(PopUpWindow* window) {
        window->showUp();
        runSeconds(0.3f);
    }

    void close() {
        pressKey(KeyCode::Escape);
        runSeconds(0.5f);
    }

    void claim(SpriteButton* button) {
        tapOn(button);
        // Long enough to outlast the gift view, which is still there 3.1 seconds after a claim and
        // gone at 3.5.
        runSeconds(3.5f);
    }

    static DailyTaskCell* rowAt(DailyTaskWindowUI* window, int place) {
        return static_cast<DailyTaskCell*>(window->listContent->getCellAtIndex(place));
    }

    static std::vector<int> listedIds(DailyTaskWindowUI* window) {
        // Row numbers count up with the list's size, and the null cell past the last row ends the
        // loop.
        std::vector<int> ids;
        while (DailyTaskCell* row = rowAt(window, static_cast<int>(ids.size()))) ids.push_back(row->task->id);
        return ids;
    }

    SpriteButtonRedPoint* opener = nullptr;
};

TEST_F(DailyTest, ATaskIsClaimedOnceADay) {
    auto* window = launchAndOpen<DailyTaskWindowUI>("Task");
    EXPECT_TRUE(opener->isShownRedPoint());
    tapOn(rowAt(window, 0)->getButton());
    EXPECT_EQ(user()->getGolds(), 250);

    runSeconds(3.1f);
    auto* gift = find<GoldGiftUI>();
    ASSERT_TRUE(gift);
    // The gift must sit at the origin of the screen, whatever node it was added to.
    EXPECT_LT(gift->convertToWorldSpace({}).length(), 0.01f);
    runSeconds(0.4f);
    EXPECT_FALSE(find<GoldGiftUI>());
    // The red point is brought up to date when the window closes, so it still shows after the
    // claim.
    EXPECT_TRUE(opener->isShownRedPoint());
    close();
    EXPECT_FALSE(opener->isShownRedPoint());

    // After a restart on the same day there is nothing to claim, so the claim itself has been
    // stored.
    EXPECT_FALSE(launchAndOpen<DailyTaskWindowUI>("Task")->refreshTasks());
    Clock::advance(kDay);
    window = find<DailyTaskWindowUI>();
    // Closing and showing the same window again is enough to bring in the new day's tasks, without
    // another launch.
    close();
    show(window);
    claim(rowAt(window, 0)->getButton());
    EXPECT_EQ(user()->getGolds(), 300);
}

TEST_F(DailyTest, WhatCanBeClaimedIsListedFirstAndWhatIsClaimedLast) {
    auto* window = launchAndOpen<DailyTaskWindowUI>("Task");
    user()->finishTask(1);
    user()->getTaskRecord()[TaskCounter::ToolsUsed] = 7;
    user()->getTaskRecord()[TaskCounter::GamesStarted] = 2;
    show(window);
    // Task 5 is complete and unclaimed, so it leads. Task 1 is already claimed and goes last, and
    // the others keep the order of their ids.
    EXPECT_EQ(listedIds(window), (std::vector{5, 2, 3, 4, 6, 7, 8, 1}));
    EXPECT_EQ(rowAt(window, 0)->progressLabel->getString(), "2/2");
    EXPECT_EQ(rowAt(window, 1)->progressLabel->getString(), "2/3");
    claim(rowAt(window, 1)->getButton());
    // The second row stands at 2 of 3, so pressing its button pays nothing and the gold stays at
    // 200.
    EXPECT_EQ(user()->getGolds(), 200);
}

TEST_F(DailyTest, TheBarGivesOneStepAPress) {
    auto* window = launchAndOpen<DailyTaskWindowUI>("Task");
    for (const int id : {2, 3, 4}) user()->finishTask(id);
    // Three tasks finished directly and one claimed by its button fill the bar to 50, and the
    // claim raises the gold from 200 to 250.
    claim(rowAt(window, 0)->getButton());
    EXPECT_EQ(window->progress->percentLabel->getString(), "50/100");
    // The first press pays 100 and the second 200. The third finds no step left that has been
    // reached, so the gold stays at 550.
    for (const int gold : {350, 550, 550}) {
        claim(window->progress->button);
        EXPECT_EQ(user()->getGolds(), gold);
    }
}

TEST_F(DailyTest, SevenSignInsGiveTheirPrizesOneADay) {
    // One check for each day, at index day - 1. Amounts are totals, so the hammers of day 7 come
    // on top of those from day 1.
    const std::function<bool()> received[] = {
        [] { return user()->getHammerCount() == 6; },
        [] { return user()->checkRoleUnlock(2); },
        [] { return user()->checkBallUnlock(114); },
        [] { return user()->getThunderCount() == 11; },
        [] { return user()->checkBallUnlock(110); },
        [] { return user()->getWaterCount() == 16; },
        [] { return user()->checkRoleUnlock(4) && user()->getHammerCount() == 11 && user()->getEyesCount() == 6; },
    };
    std::string announced;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        auto* window = launchAndOpen<ComboLoginUI>("ComboLogin");
        for (const std::string event : {"RRL", "RBL"}) {
            GameUtils::bindCustomListener(window, event,
                                          [&announced, event](EventCustom*) { announced += event + ' '; });
        }
        EXPECT_TRUE(opener->isShownRedPoint());
        EXPECT_FALSE(received[day - 1]());
        // Taps the buttons of all the days and then today's once more. One sign-in must be
        // recorded, so neither another day nor a second tap may give a prize.
        for (const auto& [_, button] : window->prizeButtons) tapOn(button);
        tapOn(window->prizeButtons[day]);
        EXPECT_TRUE(received[day - 1]());
        EXPECT_EQ(std::ssize(user()->getSevenDaysState()), day);
        close();
        EXPECT_FALSE(opener->isShownRedPoint());
        EXPECT_FALSE(launchAndOpen<ComboLoginUI>("ComboLogin")->refreshButtons());
        // Days that are missed cost nothing.
        Clock::advance(day == 3 ? 3 * kDay : kDay);
    }
    // Roles come on days 2 and 7 and announce RRL, balls come on days 3 and 5 and announce RBL.
    // Prizes of tools announce neither.
    EXPECT_EQ(announced, "RRL RBL RBL RRL ");
    EXPECT_FALSE(launchAndOpen<ComboLoginUI>("ComboLogin")->refreshButtons());
}

}  // namespace
