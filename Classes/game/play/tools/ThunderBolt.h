#pragma once

#include "engine/render/Sprite.h"

/// A bolt that sweeps along a row or up a column, and breaks every number block on its way.
class ThunderBolt : public Sprite {
public:
    static ThunderBolt* create() { return createRef<ThunderBolt>(); }
    bool init() override;

    /// The tool: spends a thunder on the row at this height, if there is a number block in it.
    static void checkToStart(float y);
    /// A chest's rewards: a random row, and a random column.
    static void checkToStartRandomH();
    static void checkToStartRandomW();

    void startWithY(float y);
    void starWithRandomY(float y);
    void starWithRandomX(float x);

private:
    static ThunderBolt* _addToGrid();
    void _sweep(Vec2 from, Vec2 to);
    void _checkHitBlock(float);
};
