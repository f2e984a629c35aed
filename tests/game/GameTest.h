#pragma once

#include "game/model/BlockType.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "support/HostedTest.h"

/// The program as the loading screen leaves it, for a player who has seen the story and the tutorials. A test prepares
/// the profile through `user()`, calls `startGame()`, and plays `game`, whose private members it may read and set.
class GameTest : public HostedTest {
protected:
    void SetUp() override;

    static UserInfo* user() { return UserInfo::getInstance(); }

    /// A new game from this layer, without the windows that come before its first shot, ready for that shot.
    void startGame(int layer = 0);
    /// Kills the program and starts it again in its saved game. No frame of that game has run yet.
    void relaunchSavedGame();

    /// Takes every block off the grid, so that `place` can set up a turn.
    void clearGrid();
    BaseBlock* place(BlockType type, int column, int row, int count = 1);
    /// The player has this many balls, in this round too.
    void setBalls(int count);
    /// Where a cell's middle is on the screen.
    Vec2 cellOnScreen(int column, int row) const;
    /// A point on the screen in this direction from the hand, counter-clockwise from the right.
    Vec2 aimPoint(float degrees) const;

    /// Aims and releases.
    void shoot(float degrees) { tap(aimPoint(degrees)); }
    /// Runs until the player can aim.
    [[nodiscard]] bool waitForAim(float seconds = 60);
    /// Runs frames until `done`; false after `seconds` of the game's time.
    [[nodiscard]] bool waitFor(const std::function<bool()>& done, float seconds = 30);

    /// The first visible node of this class in the running scene, or null.
    template <typename T>
    T* find(Node* root = nullptr) const {
        if (!root) root = scene();
        if (!root->isVisible()) return nullptr;
        if (auto* match = dynamic_cast<T*>(root)) return match;
        for (Node* child : root->getChildren()) {
            if (T* match = find<T>(child)) return match;
        }
        return nullptr;
    }
    /// Taps the middle of a node, and waits for a button's click.
    void tapOn(Node* node);

    KKPumletScene* game = nullptr;

private:
    void _prepareProgram();
};
