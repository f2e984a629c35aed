#pragma once

#include "game/play/blocks/NumberBlock.h"

/// Leaves a chest behind, however it goes.
class ChestBlock : public NumberBlock {
public:
    static ChestBlock* create(Vec2 position, int count) { return createRef<ChestBlock>(position, count); }
    using NumberBlock::init;
    virtual bool init(Vec2 position, int count);
    void destroyBlock() override;
};

/// Gives a gem, however it goes. Each layer has only one to give, in all games.
class GemsBlock : public NumberBlock {
public:
    static constexpr int kCountPerLayer = 4;

    static GemsBlock* create(Vec2 position, int count) { return createRef<GemsBlock>(position, count); }
    using NumberBlock::init;
    virtual bool init(Vec2 position, int count);
    void destroyBlock() override;
    FiniteTimeAction* onDestroyAction() override;

private:
    void onRestCountCutToZero(BreakCause cause) override;
};
