/*
 * Keeps the count of a number block, lowers it as balls hit, and breaks the block at 0. A contact
 * plays its sound, then changes the count, which updates the label and, at 0, removes the block
 * from the grid and tells the listener. The cause of the break travels along, and decides whether
 * a lucky block opens the turntable. A count of 0 is final: later hits and changes are ignored.
 */
#include "game/play/blocks/NumberBlock.h"

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "game/common/Labels.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/wheel/LuckyLayer.h"
#include "ui/text/NumberAtlas.h"

namespace {

constexpr int kHitTrack = 0;
constexpr int kBreakTrack = 2;
constexpr int kCriticalAttack = 2;
constexpr int kGoldenMoves = 3;

}  // namespace

NumberBlock* NumberBlock::create(Vec2 position, BlockDirection direction, int count) {
    return createRef<NumberBlock>(position, direction, count);
}

bool NumberBlock::init(Vec2 position, BlockDirection shape, int count) {
    // The fixture definition only points to the outline, so the outline has to live until the base
    // init has created the body.
    const b2PolygonShape outline = changeDirection(shape);
    const b2FixtureDef fixture =
        bouncyFixture(&outline, Collision::kBlock, Collision::kNumberBlockMask, Collision::kFieldGroup);
    if (!BaseBlock::init(&fixture, position)) return false;
    countLabel = addNumber(this, "", "play_zksz_%c.png", {}, Anchor::kCentre, 2);
    // A block that began at 0 could never be hit, and so never broken.
    oriRestCount = restCount = std::max(count, 1);
    _showCount();
    setupGraph();
    return true;
}

b2PolygonShape NumberBlock::changeDirection(BlockDirection shape) {
    direction = shape;
    Vec2 half = getGridSize().centre() - Vec2(m_margin, m_margin);
    // A strip covers two cells. With cells 100 wide and a margin of 2, the half width grows from
    // 48 to 98.
    if (shape == BlockDirection::Strip) half.x += getGridSize().width / 2;
    const b2Vec2 h = toMetres(half);

    // A triangle is the box without the corner opposite its own. The corners stand in the triangles' order.
    std::vector<b2Vec2> corners{{h.x, -h.y}, {-h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // UpperLeft gives index 0 and so loses the lower right corner. Shapes outside the four
    // triangles give an index out of range and keep all corners.
    const int triangle = static_cast<int>(shape) - static_cast<int>(BlockDirection::UpperLeft);
    if (triangle >= 0 && triangle < std::ssize(corners)) corners.erase(corners.begin() + triangle);
    b2PolygonShape outline;
    // Box2D takes the convex hull of the points, so their zigzag order does no harm.
    outline.Set(corners.data(), static_cast<int>(corners.size()));
    return outline;
}

// The count

void NumberBlock::onContact(b2Fixture* fixture) {
    if (restCount == 0) return;
    const auto* ball = static_cast<BaseBall*>(ownerOf(fixture));
    // Comes before the count is lowered, because it judges from the old count whether this hit
    // will break the block.
    _playHitSound(ball->getAtk(), ball->isBubble());
    if (ball->getAtk() == kCriticalAttack) goCriHit();
    gainRestCount(-ball->getAtk(), BreakCause::Ball);
    if (m_onHitByBallCallback) m_onHitByBallCallback(this);
}

void NumberBlock::_playHitSound(int attack, bool bubble) const {
    // The hit that breaks the block has the sound of that.
    const bool critical = attack == kCriticalAttack;
    int& soundsThisFrame = critical ? m_criEffectCount : m_colEffectCount;
    // A critical hit is silent at a count of 2 or less, a plain one at 1. Plain and critical hits
    // have separate counters, so one kind does not silence the other, while many hits of one kind
    // at once make a single sound.
    if (restCount <= (critical ? kCriticalAttack : 1) || soundsThisFrame > 0) return;
    ++soundsThisFrame;
    std::string file = critical ? "audio/se_baoji.mp3" : "audio/se_pengzhuang.mp3";
    if (bubble && !critical) file = fmt::format("audio/bubble{}.mp3", Random::between(0, 3));
    AudioSetting::getInstance()->playTrackSound(kHitTrack, file);
}

void NumberBlock::setRestCount(int count) {
    if (restCount == 0) return;
    restCount = std::max(count, 0);
    _showCount();
    // A count set directly to 0 breaks the block without a cause, so a lucky block opens no
    // turntable this way.
    if (restCount == 0) onRestCountCutToZero(BreakCause::None);
}

void NumberBlock::gainRestCount(int delta, BreakCause cause) {
    if (restCount == 0) return;
    // Stops at 0 when the hit is stronger than what is left: a count of 1 hit by 2 ends at 0, not
    // -1.
    restCount = std::max(restCount + delta, 0);
    goHit();
    // Each hit on a golden block has an even chance of 1 gold, whatever its strength. The breaking
    // hit counts too, since this comes before the break.
    if (goldenBlock && delta < 0 && Random::between(0, 1) == 0) gainGold(1);
    _showCount();
    if (restCount == 0) onRestCountCutToZero(cause);
}

void NumberBlock::setHideNumberEnable(bool hide) {
    hideNumber = hide;
    _showCount();
}

void NumberBlock::_showCount() {
    // Each character picks its own picture, so "w" shows play_zksz_w.png in place of the digits.
    countLabel->setString(hideNumber ? "w" : std::to_string(restCount));
    countLabel->setVisible(restCount > 0);
}

void NumberBlock::onRestCountCutToZero(BreakCause cause) {
    _breakWithSound("audio/se_diaoluo.mp3", cause);
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    if (game && luckyBlock && cause != BreakCause::None) game->popUpTurntable(this);
}

void NumberBlock::_breakWithSound(const char* file, BreakCause cause) {
    AudioSetting::getInstance()->playTrackSound(kBreakTrack, file);
    // The block leaves the grid before the listener hears of the break.
    destroyFromGridLayer();
    if (m_onCutToZeroCallback) m_onCutToZeroCallback(this, cause);
}

// Golden and lucky

void NumberBlock::changeToGoldenBlock() {
    goldenBlock = true;
    goldenRound = kGoldenMoves;
    loadGraph();
}

void NumberBlock::cutGoldenRound() {
    // The golden state lasts for three calls: 3 goes to 2, then to 1, and the third call reaches 0
    // and restores the plain look.
    if (!goldenBlock || goldenRound < 1 || --goldenRound > 0) return;
    goldenBlock = false;
    loadGraph();
}

void NumberBlock::changeToLuckyBlock(bool preRoll) {
    luckyBlock = true;
    loadGraph();
    // Fixes the result when the block turns lucky, not when it breaks.
    if (preRoll) luckyResults = {LuckyLayer::getRandomResult()};
}

void NumberBlock::changeToLuckyBlockWithChangeBallTarget(int ballId) {
    changeBallTarget = ballId;
    // An id of 0 means no particular ball, so an ordinary result is rolled. Any other id skips the
    // roll, and changing the ball becomes the only result.
    changeToLuckyBlock(ballId == 0);
    if (ballId != 0) luckyResults = {GlobalSetting::LUCKY_ITEM_CHANGE_BALL};
}
