#pragma once

#include "engine/actions/Action.h"
#include "game/play/objects/BaseBlock.h"

/// A pickup. Balls pass through it and set it off; once touched, it goes when the next row comes.
class ItemBlock : public BaseBlock {
public:
    static ItemBlock* create(Vec2 position) { return createRef<ItemBlock>(position); }
    using BaseBlock::init;
    virtual bool init(Vec2 position);
    FiniteTimeAction* onDestroyAction() override;

    bool isContacted() const { return contacted; }
    void setContacted(bool touched) { contacted = touched; }
    virtual void flash();
    void setFlashAction(Action* action) { flashAction = action; }

protected:
    /// For a kind that works again and again, and flashes each time: "play_special_icon_NAME1.png" and "...2.png".
    bool _initReusable(Vec2 position, BlockType kind, const std::string& name);
    bool _initAs(Vec2 position, BlockType kind, const std::string& frame);
    void _markAndFlash();

    bool contacted = false;

private:
    RefPtr<Action> flashAction;
};

/// One more ball in the hand.
class ItemBlockAddBall : public ItemBlock {
public:
    static ItemBlockAddBall* create(Vec2 position) { return createRef<ItemBlockAddBall>(position); }
    bool init(Vec2 position) override { return _initAs(position, ITEM_ADD_BALL, "play_special_icon_ball.png"); }
    void onContact(b2Fixture* ball) override;
};

class ItemBlockGold : public ItemBlock {
public:
    static ItemBlockGold* create(Vec2 position) { return createRef<ItemBlockGold>(position); }
    bool init(Vec2 position) override;
    void onContact(b2Fixture* ball) override;

    int getGold() const { return gold; }
    void setGold(int amount) { gold = amount; }
    void randomGold();

private:
    int gold = 1;
};

/// Sends every ball that passes upwards in a random direction.
class ItemBlockScattered : public ItemBlock {
public:
    static ItemBlockScattered* create(Vec2 position) { return createRef<ItemBlockScattered>(position); }
    bool init(Vec2 position) override { return _initReusable(position, ITEM_SCATTER, "random"); }
    void onContact(b2Fixture* ball) override;
};

/// Hits every block of its row, for each ball that passes.
class ItemBlockHHit : public ItemBlock {
public:
    static ItemBlockHHit* create(Vec2 position) { return createRef<ItemBlockHHit>(position); }
    bool init(Vec2 position) override { return _initReusable(position, ITEM_ROW_HIT, "transverse"); }
    void onContact(b2Fixture* ball) override;
};

/// The same for its column.
class ItemBlockVHit : public ItemBlock {
public:
    static ItemBlockVHit* create(Vec2 position) { return createRef<ItemBlockVHit>(position); }
    bool init(Vec2 position) override { return _initReusable(position, ITEM_COLUMN_HIT, "vertical"); }
    void onContact(b2Fixture* ball) override;
};

/// The same for the eight cells round it.
class ItemBlockBoom : public ItemBlock {
public:
    static ItemBlockBoom* create(Vec2 position) { return createRef<ItemBlockBoom>(position); }
    bool init(Vec2 position) override { return _initReusable(position, ITEM_AREA_HIT, "boom"); }
    void onContact(b2Fixture* ball) override;
};
