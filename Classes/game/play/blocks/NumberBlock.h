#pragma once

#include <list>

#include "game/play/objects/BaseBlock.h"
#include "ui/media/AnimLoader.h"

class NumberAtlas;

/// What took a block's count away.
enum class BreakCause : int { None = 0, Ball = 1, Tool = 2 };

/// A block that breaks after a number of hits. A golden one pays for being hit, and a lucky one opens the wheel.
class NumberBlock : public BaseBlock {
public:
    /// A triangle is named for the half of the cell that it fills.
    enum class BlockDirection : int8_t {
        Square,
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
        Double,
        Strip,
        Moving,
        Chest,
        Gems
    };

    static NumberBlock* create(Vec2 position, BlockDirection direction, int count);
    using BaseBlock::init;
    virtual bool init(Vec2 position, BlockDirection shape, int count);

    /// The game scene listens to all blocks through these.
    static void setOnCutToZeroCallback(std::function<void(BaseBlock*, BreakCause)> callback) {
        m_onCutToZeroCallback = std::move(callback);
    }
    static void setOnHitByBallCallback(std::function<void(BaseBlock*)> callback) {
        m_onHitByBallCallback = std::move(callback);
    }
    /// A frame has room for one ordinary and one critical hit sound. The scene calls this as each begins.
    static void clearColCriEffectCount() { m_colEffectCount = m_criEffectCount = 0; }

    void onContact(b2Fixture* ball) override;
    FiniteTimeAction* onDestroyAction() override;
    BlockDirection getDirection() const { return direction; }

    // The count. A block that is at 0 has broken, and takes no more changes.

    int getRestCount() const { return restCount; }
    void setRestCount(int count);
    void gainRestCount(int delta, BreakCause cause);
    int getOriRestCount() const { return oriRestCount; }
    void setOriRestCount(int count) { oriRestCount = count; }
    bool isHideNumber() const { return hideNumber; }
    void setHideNumberEnable(bool hide);

    // Golden and lucky

    bool isGoldenBlock() const { return goldenBlock; }
    void changeToGoldenBlock();
    /// The moves for which it stays golden.
    int getGoldenRound() const { return goldenRound; }
    void setGoldenRound(int moves) { goldenRound = moves; }
    void cutGoldenRound();
    bool isLuckyBlock() const { return luckyBlock; }
    /// `preRoll` draws the wheel's result now.
    void changeToLuckyBlock(bool preRoll);
    /// The wheel will lend this ball; with 0 its result is drawn.
    void changeToLuckyBlockWithChangeBallTarget(int ballId);
    std::list<int>& getLuckyResults() { return luckyResults; }
    int getChangeBallTargetID() const { return changeBallTarget; }

    // Effects: NumberBlockEffects.cpp

    void goHit();
    void goCriHit();
    /// Takes 10 off.
    void goRushTimeHit();
    /// Takes 30 to 90 percent off, after a moment.
    void goRandomNumberHit();
    void goDoubled();
    void goHalf();
    void goGoldLack();
    void goBreathing();
    void stopBreathing();
    void gainGold(int amount);

    // Looks: NumberBlockGraphics.cpp

    void setupGraph() override;
    void loadGraph();
    void preloadAnimation();
    void addShadow(const std::string& frame, float dx, float dy);
    void removeShadow();
    /// The shine that passes over the block now and then.
    void goXRay();
    void stopXRay();

protected:
    virtual void onRestCountCutToZero(BreakCause cause);
    void _breakWithSound(const char* file, BreakCause cause);
    /// Leaves only the bare face, under a flash.
    void _flashAndStrip();

private:
    static constexpr float m_margin = 3;
    static inline int m_colEffectCount = 0;
    static inline int m_criEffectCount = 0;
    static inline std::function<void(BaseBlock*, BreakCause)> m_onCutToZeroCallback;
    static inline std::function<void(BaseBlock*)> m_onHitByBallCallback;

    static void _buildPublicAnimations();
    static void _createDeathRollAnim(const std::string& name, const std::string& format);
    b2PolygonShape changeDirection(BlockDirection shape);
    void _playHitSound(int attack, bool bubble) const;
    void _showCount();
    void _rescaleCount(const char* badge, int (*rescale)(int));
    void _fall();
    void _slash();

    BlockDirection direction = BlockDirection::Square;
    NumberAtlas* countLabel = nullptr;
    Sprite* shadow = nullptr;
    AnimLoader animLoader;
    std::list<int> luckyResults;  // `LUCKY_ITEM_` values
    int restCount = 0;
    int oriRestCount = 0;
    int goldenRound = 0;
    int changeBallTarget = 0;
    float deathFallSpeed = 0;  // pixels a frame
    bool luckyBlock = false;
    bool goldenBlock = false;
    bool hideNumber = false;
};
