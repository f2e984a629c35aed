/*
 * Holds the blocks and pickups of the playing field and runs its turns. createRowAndMoveDown
 * clears used pickups, raises the level, turns a row from the RowGenerator into blocks and shifts
 * the grid down; a timer then leads to _onAfterMoveDown, which checks for the end and runs the
 * callback. numberBlocks repeats those entries of blocks that are NumberBlocks, so addBlock and
 * removeBlock change both lists together. startByLevel has to come before the first row, because
 * it sets up the generator.
 */
#include "game/play/grid/GridMapLayer.h"

#include <algorithm>
#include <climits>

#include "core/GameUtils.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/ItemBlocks.h"
#include "game/play/blocks/PrizeBlocks.h"
#include "game/play/objects/ObjectCreater.h"

namespace {

constexpr Size kCell = GlobalSetting::GS_GRID_SIZE;
constexpr float kMoveSeconds = 0.3f;
constexpr float kBeamWidth = 2;

int rowCount() {
    return static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.height);
}

Vec2 gridOrigin() {
    return {GlobalSetting::GS_GRID_LAYER_FROM_LEFT, GlobalSetting::GS_GRID_LAYER_FROM_BOTTOM};
}

bool inStageMode() {
    return UserInfo::getInstance()->getGameMode() == GameMode::Stages;
}

/// The hits that a stage's block needs.
int drawStageCount(int stage) {
    struct Band {
        int lastStage, low, high;
    };
    // The last band ends at INT_MAX, so find_if has a match for any stage. Stage 7 falls in the
    // second band and gives 7 + 10 - 3 to 7 + 10 - 1, that is 14 to 16.
    constexpr Band kBands[] = {{5, -5, -3}, {10, -3, -1}, {15, 1, 3}, {25, 1, 5}, {INT_MAX, 1, 10}};
    const Band& band = *std::ranges::find_if(kBands, [stage](const Band& row) { return stage <= row.lastStage; });
    return stage + 10 + Random::between(band.low, band.high);
}

Vec2 cellAt(int column, int row) {
    return {static_cast<float>(column), static_cast<float>(row)};
}

}  // namespace

GridMapLayer* GridMapLayer::create() {
    return createRef<GridMapLayer>();
}

bool GridMapLayer::init() {
    setContentSize(GlobalSetting::GS_DESIGN_SIZE);
    return Layer::init();
}

void GridMapLayer::startByLevel(int startLevel) {
    level = startLevel;
    gameOver = false;
    generator.start(level);
    if (inStageMode()) preloadRows = GlobalSetting::GS_LAYERS_FOR_STAGE_MODE_PRELOAD;
}

void GridMapLayer::restart() {
    startByLevel(0);
    // This has to follow startByLevel, which sets the preload in stage mode.
    clearPreloadBlocksInStageMode();
    clearBlocks();
}

// Cells and blocks

Vec2 GridMapLayer::convertGridPosToLayerPos(Vec2 cell, Size cells) {
    return gridOrigin() + kCell.at(cell + cells.centre());
}

Vec2 GridMapLayer::convertLayerPosToGridPos(Vec2 position, Size cells) {
    // Takes off the half cells by which a larger block's middle lies beyond that of its first
    // cell: at column 2, a block of 2 x 1 has its middle at 3 cell widths, which becomes 2.5 and
    // truncates to 2.
    const Vec2 inGrid = position - gridOrigin() - kCell.at((cells - Size(1, 1)).centre());
    return {std::trunc(inGrid.x / kCell.width), std::trunc(inGrid.y / kCell.height)};
}

BaseBlock* GridMapLayer::getBlockInGrid(Vec2 cell) const {
    const auto found =
        std::ranges::find_if(blocks, [cell](const BaseBlock* block) { return block->isGridCapturedByThis(cell); });
    return found == blocks.end() ? nullptr : *found;
}

std::vector<Vec2> GridMapLayer::getEmptyCells(float firstRow, float lastRow) const {
    std::vector<Vec2> cells;
    for (Vec2 cell; cell.x < GlobalSetting::GS_GRID_COUNT_IN_MAP.width; ++cell.x) {
        for (cell.y = firstRow; cell.y <= lastRow; ++cell.y) {
            if (!getBlockInGrid(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

void GridMapLayer::addBlock(BaseBlock* block, Vec2 cell) {
    block->setGridLayer(this);
    block->setPositionForGrid(cell);
    block->setBodyPosition(convertGridPosToLayerPos(cell, block->getSizeForGrid()));
    blocks.push_back(block);
    auto* number = dynamic_cast<NumberBlock*>(block);
    if (number) numberBlocks.push_back(number);
    addChild(block, number ? 0 : 1);
}

void GridMapLayer::removeBlock(BaseBlock* block) {
    // A second call for the same block does nothing. Both lists drop the pointer before
    // destroyBlock runs, so nothing called from there finds the block in them.
    if (std::erase(blocks, block) == 0) return;
    std::erase(numberBlocks, block);
    block->destroyBlock();
}

void GridMapLayer::checkAndClearContactedItems() {
    for (BaseBlock* block : std::vector(blocks)) {
        const auto* item = dynamic_cast<ItemBlock*>(block);
        if (item && item->isContacted()) removeBlock(block);
    }
}

void GridMapLayer::clearBlocks() {
    for (BaseBlock* block : std::vector(blocks)) removeBlock(block);
}

bool GridMapLayer::checkOneRowClean(int row) const {
    return std::ranges::count(numberBlocks, row, &BaseBlock::getRow) == 0;
}

int GridMapLayer::getRowCountToGameOver() const {
    int lowest = rowCount();
    for (const NumberBlock* block : numberBlocks) lowest = std::min(lowest, block->getRow());
    return lowest;
}

// New rows

int GridMapLayer::createRowAndMoveDown() {
    checkAndClearContactedItems();
    levelUp();
    inStageMode() ? _addStageRow() : _addEndlessRow();
    if (preloadRows == 0) return _moveDown();

    // With 9 rows and 3 to preload, the nested calls build rows 6, 7 and 8, each a level higher,
    // and the outermost returns 6. Nothing moves, so the callback runs before this method returns.
    const int builtRow = rowCount() - preloadRows;
    if (--preloadRows > 0) {
        createRowAndMoveDown();
    } else {
        _onAfterMoveDown(0);
    }
    return builtRow;
}

void GridMapLayer::_addEndlessRow() {
    const RowGenerator::Row row = generator.generate(level, true);
    std::vector<NumberBlock*> numbers;
    for (int column = 0; column < std::ssize(row.cells); ++column) {
        BaseBlock* block = ObjectCreater::createBlockByType(row.cells[column], {}, level);
        if (auto* number = dynamic_cast<NumberBlock*>(block)) {
            if (column == row.luckyColumn) number->changeToLuckyBlockWithChangeBallTarget(row.luckyBall);
            if (column == row.goldenColumn) number->changeToGoldenBlock();
            numbers.push_back(number);
        }
        // The row starts just above the top one, which is rowCount() - 1, and _moveDown brings it
        // in. A code without a block gives null, which the dynamic_cast above passes through.
        if (block) addBlock(block, cellAt(column, rowCount()));
    }
    setBlocksHideNumberByLevel(numbers);
}

void GridMapLayer::_addStageRow() {
    UserInfo* user = UserInfo::getInstance();
    if (preloadRows == 0) {
        // Preloaded rows are not taken from the stage's rest. Once the rest is used up no row is
        // added, but the caller still moves the grid down.
        if (user->getRestLayersInStageMode() <= 0) return;
        user->gainRestLayersInStageMode(-1);
    }
    const RowGenerator::Row row = generator.generate(level, false);
    for (int column = 0; column < std::ssize(row.cells); ++column) {
        const int type = row.cells[column];
        if (type == BLOCK_FREE || type == BLOCK_STRIP_TAIL) continue;
        BaseBlock* block = ObjectCreater::createBlockByType(type, {}, drawStageCount(user->getNowStage()));
        // Its layer is read from this, and a stage's counts have nothing to do with layers.
        if (type == BLOCK_GEMS) static_cast<NumberBlock*>(block)->setOriRestCount(level * GemsBlock::kCountPerLayer);
        addBlock(block, cellAt(column, rowCount() - preloadRows));
    }
}

void GridMapLayer::setBlocksHideNumberByLevel(const std::vector<NumberBlock*>& row) const {
    // Levels 100 to 199 hide 1 number, 200 to 249 hide 2, 250 to 299 hide 2 or 3, and 300 to 399
    // hide 3. From 400 to 499, even levels hide the whole row and odd ones nothing.
    if (level >= 500 || (level >= 400 && level % 2 == 0)) return blocksHideNumber(row, 1, 0, 0);
    if (level < 100 || level >= 400) return;
    const int least = level / 100;
    blocksHideNumber(row, 0, least, level >= 250 ? 3 : least);
}

void GridMapLayer::blocksHideNumber(std::vector<NumberBlock*> row, float share, int least, int most) {
    // A share of 1 gives one more than the row has, and the loop ends when the row is empty. The
    // row is a copy, so erasing each pick keeps a block from being drawn twice.
    int toHide =
        share > 0 ? static_cast<int>(static_cast<float>(row.size() + 1) * share) : Random::between(least, most);
    for (; toHide > 0 && !row.empty(); --toHide) {
        const auto block = row.begin() + Random::between(0, static_cast<int>(row.size()) - 1);
        (*block)->setHideNumberEnable(true);
        row.erase(block);
    }
}

int GridMapLayer::_moveDown() {
    for (NumberBlock* block : numberBlocks) block->cutGoldenRound();
    for (BaseBlock* block : blocks) {
        // The grid row changes before the action starts, so the value returned below already
        // counts the move.
        block->setPositionForGrid(block->getPositionForGrid() - Vec2(0, 1));
        const float y = convertGridPosToLayerPos(block->getPositionForGrid()).y;
        block->runLinearActionWithoutCollide(MoveTo::create(kMoveSeconds, {block->getPositionX(), y}));
    }
    GameUtils::dispatchGlobalEvent(0, "StartDownLayers", nullptr);
    // The extra 0.02 seconds let the move actions finish first.
    scheduleOnce([this](float dt) { _onAfterMoveDown(dt); }, kMoveSeconds + 0.02f, "AfterMoveDown");
    return getRowCountToGameOver();
}

void GridMapLayer::_onAfterMoveDown(float) {
    _checkGameOver();
    // This also runs when the game has just ended, so the callback has to ask isGameOver itself.
    if (moveDownCallback) moveDownCallback();
}

bool GridMapLayer::_checkGameOver() {
    if (gameOver) return true;
    // An empty grid gives rowCount() here, so the game goes on. Pickups do not count; those that
    // reach row 0 are removed below.
    gameOver = getRowCountToGameOver() <= 0;
    for (BaseBlock* block : std::vector(blocks)) {
        if (block->getBlockClass() == BaseBlock::BlockClass::Item && block->getRow() <= 0) removeBlock(block);
    }
    return gameOver;
}

// Pickups

void GridMapLayer::hitRow(const BaseBlock* item) {
    const Vec2 centre(getContentSize().width / 2, convertGridPosToLayerPos(item->getPositionForGrid()).y);
    // The reach already lies along the row, with the layer's height as its length; only the
    // picture has to be turned.
    _hitArea(centre, {getContentSize().height, kBeamWidth}, "SLine", "audio/se_daji.mp3")->setRotation(90);
}

void GridMapLayer::hitCloumn(const BaseBlock* item) {
    const Vec2 centre(convertGridPosToLayerPos(item->getPositionForGrid()).x, getContentSize().height / 2);
    _hitArea(centre, {kBeamWidth, getContentSize().height}, "SLine", "audio/se_daji.mp3");
}

void GridMapLayer::hit9Rect(const BaseBlock* item) {
    // 2.8 cells reach 1.4 from the middle: past the near edges of the eight neighbours at 0.5, but
    // short of the next ring, which begins at 1.5.
    _hitArea(convertGridPosToLayerPos(item->getPositionForGrid()), kCell * 2.8f, "BoomX", "audio/se_boom.mp3");
}

Sprite* GridMapLayer::_hitArea(Vec2 centre, Size size, const char* animation, const char* sound) {
    if (m_hitEffectCount++ == 0) AudioSetting::getInstance()->playTrackSound(0, sound);
    Sprite* effect = playOnce(this, AnimLoader::getPublicAnim(animation), centre, 1);
    effect->setOpacity(220);

    const Rect reach(centre - size.centre(), size);
    for (NumberBlock* block : std::vector(numberBlocks)) {
        if (block->getBlockBox().intersectsRect(reach)) block->gainRestCount(-1, BreakCause::Ball);
    }
    return effect;
}

void GridMapLayer::addScatterInBallRow(const BaseBall* ball) {
    const float row = convertLayerPosToGridPos(ball->getPosition()).y;
    std::vector<Vec2> freeCells;
    for (Vec2 cell(0, row); cell.x < GlobalSetting::GS_GRID_COUNT_IN_MAP.width; ++cell.x) {
        const auto takesCell = [cell](const BaseBlock* block) {
            return block->getType() != BLOCK_MOVING && block->isGridCapturedByThis(cell);
        };
        if (std::ranges::none_of(blocks, takesCell)) freeCells.push_back(cell);
    }
    if (freeCells.empty()) return;

    ItemBlock* scatter = ItemBlockScattered::create({});
    addBlock(scatter, freeCells[Random::between(0, static_cast<int>(freeCells.size()) - 1)]);
    // addBlock has put the body in the middle of the cell; this moves it onto the ball's line.
    // Marked as contacted from the start, the pickup goes at the next checkAndClearContactedItems,
    // even if no ball touches it.
    scatter->setBodyPosition({scatter->getPositionX(), ball->getPositionY()});
    scatter->setContacted(true);
}
