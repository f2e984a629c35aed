/*
 * Drives a running game through its combo feedback and checks the banner, the cheer sounds, the
 * gold paid and the coins thrown. Broken blocks go in through _checkCombo, and ball hits are
 * reported one by one during a real volley. The last test sets the hit combo's level directly,
 * which reaches payouts that a volley would take long to build up. Gold is compared as a
 * difference from the amount before, so cases can share one game.
 */
#include <map>

#include "engine/audio/Audio.h"
#include "game/GameTest.h"
#include "game/model/AudioSetting.h"
#include "game/play/feedback/ComboUI.h"
#include "game/play/feedback/HitComboUI.h"
#include "game/play/feedback/JumpGold.h"
#include "game/screens/gold/GoldTimer.h"

namespace {

class ComboTest : public GameTest {
protected:
    int jumpingCoins() const {
        return static_cast<int>(std::ranges::count_if(game->_hitComboUI->getChildren(),
                                                      [](Node* child) { return dynamic_cast<JumpGold*>(child); }));
    }
};

TEST_F(ComboTest, BrokenBlocksAreCheeredAt3And5And8AndThenEveryFifth) {
    startGame();
    std::map<int, char> cheers;
    for (int broken = 1; broken <= 16; ++broken) {
        Audio::getInstance()->clearHistory();
        game->_checkCombo(broken);
        AudioSetting::getInstance()->flush();
        for (const PlayedSound& sound : Audio::getInstance()->getHistory()) {
            // Takes the character just before a dot and a three-letter extension, so a name ending
            // in "3.mp3" gives '3'.
            if (sound.file.find("se_lianji") != std::string::npos) cheers[broken] = sound.file[sound.file.size() - 5];
        }
        EXPECT_EQ(game->_comboUI->banner->isVisible(), broken >= 3);
    }
    EXPECT_EQ(cheers, (std::map<int, char>{{3, '1'}, {5, '2'}, {8, '3'}, {10, '4'}, {15, '4'}}));
    // A lower combo after 16 must leave the record at 16. Being at least 3, it also counts as a
    // combo for the banner, which has to be gone 2.6 seconds later.
    game->_checkCombo(4);
    EXPECT_EQ(user()->getTaskRecord()[TaskCounter::BestCombo], 16);
    runSeconds(2.6f);
    EXPECT_FALSE(game->_comboUI->banner->isVisible());
}

TEST_F(ComboTest, FromLayer50AVolleysHitsForEachBallArePaidWhenItEnds) {
    for (const auto& [layer, gold] : {std::pair{48, 0}, {50, 8}}) {
        startGame(layer);
        ASSERT_EQ(game->getLevel(), layer);
        clearGrid();
        BaseBlock* block = place(BLOCK_SQUARE, 0, 8, 9999);
        setBalls(2);
        const int before = game->getVirtualGold();
        shoot(90);
        EXPECT_EQ(game->_hitComboUI->isShown(), gold > 0);
        // With two balls, 15 hits make 7 whole hits each, worth 8 gold from layer 50. The 9999 on
        // the block keeps it alive through them all.
        for (int hit = 0; hit < 15; ++hit) game->_onBlockHitByBall(block);
        ASSERT_TRUE(waitFor([&] { return game->getLevel() > layer; }));
        EXPECT_EQ(game->getVirtualGold() - before, gold);
        runSeconds(1);
        EXPECT_FALSE(game->_hitComboUI->isShown());
    }
}

TEST_F(ComboTest, TheComboLevelsGoldIsDoubledAndThrownAsAtMost30Coins) {
    struct Case {
        int level, gold, coins;
    };
    startGame();
    game->_goldTimer->gainTimer(600);
    for (const Case& combo : {Case{0, 0, 0}, {-1, 0, 0}, {7, 16, 16}, {19, 140, 30}, {25, 200, 30}}) {
        SCOPED_TRACE(combo.level);
        const int before = game->getVirtualGold();
        game->_hitComboUI->setCombo(combo.level, 5);
        game->_hitComboUI->goBoom();
        game->_hitComboUI->goBoom();
        runSeconds(1.5f);
        // The expected gold is the total after both goBoom calls, so a change that pays again on
        // the second call fails here.
        EXPECT_EQ(game->getVirtualGold() - before, combo.gold);
        EXPECT_EQ(jumpingCoins(), combo.coins);
        // Lets the coins disappear, so that the next case counts only its own.
        runSeconds(3);
        EXPECT_EQ(jumpingCoins(), 0);
    }
}

}  // namespace
