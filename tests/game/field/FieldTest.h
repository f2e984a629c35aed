#pragma once

#include "game/GameTest.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"

/// A game with an empty grid, in which a test sets up blocks and balls itself.
class FieldTest : public GameTest {
protected:
    void SetUp() override;

    GridMapLayer* grid() const { return game->getGridLayer(); }
    NumberBlock* placeNumber(BlockType type, int column, int row, int count) {
        return static_cast<NumberBlock*>(place(type, column, row, count));
    }
    /// A ball that is no part of a volley; it lies still until it is shot.
    BaseBall* addBall(Vec2 position = {320, 150}, int id = UserInfo::kDefaultBall);
    /// What the physics does when the two touch.
    static void touch(BaseBlock* block, const BaseBall* ball);
    /// Brings in the next row, and waits until the move is over.
    void moveDown();

    /// The names of the effects and track sounds since the last call, such as "se_boom".
    static std::vector<std::string> takeSounds();
    static bool shows(const Sprite* sprite, const std::string& frame);
    /// In pixels a second.
    static Vec2 velocityOf(const BaseObject* object);
    static void setVelocity(BaseObject* object, Vec2 velocity);
};
