/*
 * Turns a saved game and a shot's direction into little-endian bytes and back. A game is a version
 * byte, the level's numbers, the background order, the blocks and, for a stage game, two closing
 * numbers. Each record has one layout function that both directions call, so the order of fields
 * cannot differ between them. Reading checks the sizes before it takes a field and the values
 * afterwards, and answers with an empty save if a check fails. It steps over the version byte
 * without comparing it.
 */
#include "game/model/save/SavedGame.h"

#include <algorithm>
#include <cmath>

#include "core/LittleEndian.h"
#include "game/model/BlockType.h"
#include "game/model/GlobalSetting.h"

namespace {

// The version byte, 104 bytes of level numbers and 24 of background order. A field added to
// `levelLayout` must be counted here too.
constexpr size_t kHeaderSize = 129;
// The sum of the fields in `blockLayout`, both gaps of two bytes included.
constexpr size_t kBlockSize = 28;
constexpr size_t kStageSize = 8;
constexpr size_t kBackgroundWidth = 24;

// Far beyond any real game, and low enough for the game's sums not to overflow.
constexpr int kMostBalls = 1'000'000;
constexpr int kMostOfAnything = 500'000'000;
constexpr int kMostRows = 16;
constexpr int kMostRevives = 5;

// Each layout is given once, for writing and for reading: `fields` gets every field in file order.

template <typename Fields, typename Level>
void levelLayout(Fields fields, Level& d) {
    // Holds the place of unused bytes: zeros are written, and whatever is read is dropped.
    int32_t gap = 0;
    fields(d.handBalls, d.handX, d.layer, d.blockCount, d.revivesLeft, d.aimLineLength, d.ballsToAdd, d.ballsToCut,
           d.extraCriticalBalls, gap, d.luckyHalfBlocks, d.luckyDoubleBlocks, d.nextBallId, gap, d.doubleGoldSavedAt,
           d.doubleGoldSecondsLeft, d.perfectClears, d.bestCombo, d.goldGained, d.bestLayerAtStart, d.mostHits,
           d.bestHitMultiplier, d.tryType, d.tryId, d.ballId);
}

template <typename Fields, typename Block>
void blockLayout(Fields fields, Block& b) {
    // Its type matters: each gap takes two bytes of the file.
    int16_t gap = 0;
    fields(b.column, b.row, gap, b.type, b.originalCount, b.restCount, b.luckyResults[0], b.luckyResults[1],
           b.luckyResults[2], b.golden, b.lucky, b.goldenRounds, b.hiddenNumber, gap);
}

bool allWithin(int low, int high, std::initializer_list<int> values) {
    return std::ranges::all_of(values, [=](int value) { return value >= low && value <= high; });
}

bool isSoundBlock(const LevelBlockData& b) {
    const auto columns = static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.width);
    // A strip also covers the column to its right, so on a grid of 7 columns it may start at
    // column 5 but not at 6.
    const int lastColumn = b.column + (b.type == BLOCK_STRIP ? 1 : 0);
    const bool inGrid = allWithin(0, columns - 1, {b.column, lastColumn}) && allWithin(0, kMostRows, {b.row});
    // Numbered blocks need both counts to be at least 1. Pickups have no counts, so for them the
    // type and the place are enough.
    const bool counted = isNumberBlockType(b.type) && allWithin(1, kMostOfAnything, {b.originalCount, b.restCount});
    return inGrid && (counted || isItemType(b.type));
}

bool isSoundLevel(const LevelData& d, const std::function<bool(int)>& isKnownBall) {
    const auto isBackground = [](char c) { return c >= '1' && c <= '8'; };
    // A `handX` that is not a number fails these comparisons and so is rejected as well.
    return d.handX >= 0 && d.handX <= GlobalSetting::GS_DESIGN_SIZE.width && isKnownBall(d.ballId) &&
           (d.nextBallId == LevelData::kNoBall || isKnownBall(d.nextBallId)) && !d.backgroundOrder.empty() &&
           d.backgroundOrder.size() < kBackgroundWidth && std::ranges::all_of(d.backgroundOrder, isBackground) &&
           allWithin(0, kMostBalls,
                     {d.handBalls, d.layer, d.aimLineLength, d.ballsToAdd, d.ballsToCut, d.extraCriticalBalls,
                      d.luckyHalfBlocks, d.luckyDoubleBlocks}) &&
           allWithin(0, kMostRevives, {d.revivesLeft}) &&
           allWithin(0, kMostOfAnything,
                     {d.doubleGoldSecondsLeft, d.perfectClears, d.bestCombo, d.goldGained, d.mostHits});
}

}  // namespace

std::string SavedGame::encode() const {
    std::string bytes(1, kVersion);
    // The type of each field decides how many bytes are appended, so changing a member's type
    // changes the file format.
    const auto write = [&](auto... fields) { (little_endian::append(bytes, fields), ...); };

    // The block count is corrected in a copy, as `encode` must not change the save.
    LevelData counted = level;
    counted.blockCount = static_cast<int32_t>(blocks.size());
    levelLayout(write, counted);
    // The cut at 23 digits leaves room for a closing zero, and `resize` fills up with zeros so
    // that the blocks start at a fixed place. "123" becomes three digits and 21 zeros.
    bytes += level.backgroundOrder.substr(0, kBackgroundWidth - 1);
    bytes.resize(kHeaderSize);
    for (const LevelBlockData& block : blocks) blockLayout(write, block);
    if (stage) write(stage->number, stage->rowsToCome);
    return bytes;
}

SavedGame SavedGame::decode(std::string_view bytes, bool isStage, const std::function<bool(int id)>& isKnownBall) {
    const size_t fixedSize = kHeaderSize + (isStage ? kStageSize : 0);
    if (bytes.size() < fixedSize) return {};
    // An endless file of 200 bytes has 71 after the header, which is room for 2 blocks.
    const auto roomForBlocks = static_cast<int64_t>((bytes.size() - fixedSize) / kBlockSize);
    // Takes each field off the front of `bytes` and dereferences the result untested, so the size
    // checks must ensure that enough bytes are left.
    const auto read = [&]<typename... Field>(Field&... fields) {
        ((fields = *little_endian::take<Field>(bytes)), ...);
    };

    SavedGame game;
    bytes.remove_prefix(1);
    levelLayout(read, game.level);
    // Without a zero in its place the order comes out 24 long, which `isSoundLevel` then rejects.
    game.level.backgroundOrder = bytes.substr(0, std::min(bytes.find('\0'), kBackgroundWidth));
    bytes.remove_prefix(kBackgroundWidth);
    // Must come before `resize`: a damaged count could otherwise ask for huge memory and make
    // `read` run past the end.
    if (game.level.blockCount < 0 || game.level.blockCount > roomForBlocks) return {};

    game.blocks.resize(game.level.blockCount);
    for (LevelBlockData& block : game.blocks) blockLayout(read, block);
    if (isStage) {
        Stage& stage = game.stage.emplace(Stage{});
        read(stage.number, stage.rowsToCome);
        if (!allWithin(0, kMostBalls, {stage.number, stage.rowsToCome})) return {};
    }
    const bool sound = isSoundLevel(game.level, isKnownBall) && std::ranges::all_of(game.blocks, isSoundBlock);
    return sound ? game : SavedGame();
}

std::string SavedShot::encode() const {
    std::string bytes;
    little_endian::append(bytes, x);
    little_endian::append(bytes, y);
    return bytes;
}

std::optional<SavedShot> SavedShot::decode(std::string_view bytes) {
    const auto x = little_endian::take<float>(bytes);
    const auto y = little_endian::take<float>(bytes);
    // The tests for missing values come first, since the later ones dereference them.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return SavedShot{*x, *y};
}
