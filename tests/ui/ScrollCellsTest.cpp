/*
 * Lays out cells inside a scrolling view in two ways and checks positions, selection and reuse.
 * One container keeps a node for each cell; given a special area, it also selects the cell nearest
 * to it and slides that cell into place after a drag. The other makes nodes only for cells in view
 * and refills them as the content moves. With y pointing up, the first row has the largest y, so
 * the recycled lists are scrolled to the top where a test wants to begin with cell 0.
 */
#include <mutex>
#include <set>
#include <thread>

#include "support/EngineTest.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/scroll/ScrollInnerContainerRecycled.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Recycled = ScrollInnerContainerRecycled;

class ScrollCellsTest : public EngineTest {
protected:
    void show(Size viewSize, ScrollInnerContainer* content) {
        scroll = ScrollContainer::create(viewSize, viewSize, content);
        scene()->addChild(scroll);
    }

    static ScrollContainerCell* cellOf(Size size) {
        auto* cell = ScrollContainerCell::create();
        cell->setContentSize(size);
        return cell;
    }

    void showList(Size viewSize, int perRow, int count, Size cellSize = {100, 100}) {
        list = ScrollInnerContainerNormal::create();
        show(viewSize, list);
        list->setMaxCellsCountInX(perRow);
        for (int i = 0; i < count; ++i) list->pushBackCell(cellOf(cellSize));
    }

    /// Five cells in a row, the middle third of the view selecting; the second cell starts there.
    void showCarousel(float moveSpeed, float pageThreshold) {
        showList({300, 100}, 5, 5);
        scroll->setDirection(ScrollContainer::Direction::Horizontal);
        // Without inertia the snap is the only movement after a drag, which makes the positions
        // predictable.
        scroll->setMoveInertiaEnable(false);
        // Losing the selection is reported with a null cell, stored here as -1.
        list->setOnSelectedCellChangedCallback(
            [this](ScrollContainerCell* cell) { selections.push_back(cell ? cell->getIndex() : -1); });
        list->enableSpecAreaMode({100, 0, 100, 100}, true, moveSpeed, 50, pageThreshold);
        // Gives the first selection time to be reported, so the recorded list begins with 1.
        runFrames(3);
    }

    std::vector<Vec2> positions() const {
        std::vector<Vec2> result;
        for (ScrollContainerCell* cell : list->getCells()) result.push_back(cell->getPosition());
        return result;
    }

    ScrollContainer* scroll = nullptr;
    ScrollInnerContainerNormal* list = nullptr;
    std::vector<int> selections;
};

TEST_F(ScrollCellsTest, AColumnGrowsTheContentAndShrinksItOnlyWhenAsked) {
    showList({640, 250}, 1, 3, {200, 100});
    EXPECT_EQ(list->getContentSize(), Size(640, 300));
    EXPECT_THAT(positions(), ElementsAre(Vec2(0, 200), Vec2(0, 100), Vec2(0, 0)));

    ScrollContainerCell* oldFirst = list->getCellAtIndex(0);
    // The content grows from 300 to 350 and the new cell goes on top. The older cells keep their
    // positions, as y counts from the bottom, while their indices move up at once.
    list->insertCell(0, cellOf({200, 50}), true, 0.1f);
    EXPECT_EQ(oldFirst->getIndex(), 1);
    runSeconds(0.2f);
    EXPECT_THAT(positions(), ElementsAre(Vec2(0, 300), Vec2(0, 200), Vec2(0, 100), Vec2(0, 0)));

    // The false keeps the content at its old height although the cell is gone.
    list->popFrontCell(false, true, 0);
    EXPECT_EQ(list->getContentSize().height, 350);
    // The two cells left need only 200, but the content does not get lower than the view, so it
    // stops at 250.
    list->removeCell(oldFirst, true, true, 0);
    EXPECT_EQ(list->getContentSize().height, 250);
    list->removeCell(7, true, true, 0);
    EXPECT_EQ(list->getCellsCount(), 2);
    EXPECT_EQ(list->getCellAtIndex(1)->getIndex(), 1);
}

TEST_F(ScrollCellsTest, AGridKeepsMarginsAndLinesColumnsUp) {
    showList({100, 100}, 3, 5);
    list->getCellAtIndex(0)->getMargin().right = 30;
    list->getCellAtIndex(1)->getMargin().bottom = 5;
    list->setMargin({10, 10, 20, 20});
    // The width is 10 + 130 + 100 + 100 + 10, the first column being widened by the cell's margin
    // of 30. The height comes from the tallest column, the middle one, with 100 + 5 + 100, plus 20
    // above and 20 below.
    EXPECT_EQ(list->getContentSize(), Size(350, 245));
    // Cells stack column by column, so in the second row only the cell under the bottom margin of
    // 5 sits lower, at 20 instead of 25. Its x still follows the full width of the first column.
    EXPECT_THAT(positions(), ElementsAre(Vec2(10, 125), Vec2(140, 125), Vec2(240, 125), Vec2(10, 25), Vec2(140, 20)));

    ScrollContainerCell* last = list->getCellAtIndex(4);
    // The comparison reads the indices, so they must not change until the sorting is done; only
    // then can the cells be renumbered.
    list->sortCells([](auto* a, auto* b) { return a->getIndex() > b->getIndex(); });
    EXPECT_EQ(last->getIndex(), 0);
}

TEST_F(ScrollCellsTest, ListsWithoutCellsOrWithoutAViewLayOutSafely) {
    showList({300, 300}, 1, 1);
    list->popBackCell(true, true, 0);
    list->setMargin({1, 1, 1, 1});
    EXPECT_EQ(list->getContentSize(), Size(300, 300));

    auto* loose = ScrollInnerContainerNormal::create();
    loose->pushBackCell(cellOf({100, 100}));
    loose->clearCell(true);
    EXPECT_EQ(loose->getChildrenCount(), 0);

    auto* looseGrid = Recycled::create(nullptr, nullptr, Size(100, 100));
    looseGrid->addCells(5);
    EXPECT_THAT(looseGrid->getUsedCells(), IsEmpty());
}

TEST_F(ScrollCellsTest, TheNearestCellIsSelectedOnceAndSnapsToTheMiddle) {
    showCarousel(400, 0);
    EXPECT_EQ(scroll->getInnerContainerMoveConfig().inertiaStopSpeed, 50);
    // The content moves to -60, which puts cell 2 at 140 to 240 in the view. It covers 60 of the
    // area's 100 points against 40 for cell 1, and so becomes the selected one.
    drag({200, 50}, {140, 50});
    EXPECT_NEAR(list->getSelectedCell()->getThisCellAreaRatioInSpecAreaByView(), 0.6f, 0.01f);
    runFrames(3);
    EXPECT_NEAR(list->getPositionX(), -80, 7) << "40 points at 400 a second";
    runSeconds(0.5f);
    EXPECT_NEAR(list->getPositionX(), -100, 0.01f);
    EXPECT_FALSE(scroll->isInMoved());
    EXPECT_THAT(selections, ElementsAre(1, 2));

    EXPECT_TRUE(list->scrollPreviousCellToSpecArea(0));
    runFrames();
    EXPECT_THAT(selections, ElementsAre(1, 2, 1));
}

TEST_F(ScrollCellsTest, AShortDragTurnsThePageOnlyPastTheThreshold) {
    showCarousel(400, 0.2f);
    // The rows build on each other. A drag of 15 out of 100 stays below the threshold of 0.2 and
    // springs back. One of 25 passes it, although cell 1 still covers three quarters of the area,
    // and the last row turns back from cell 2.
    for (const auto& [distance, selected] : {std::pair{-15.f, 1}, {-25.f, 2}, {25.f, 1}}) {
        drag({200, 50}, {200 + distance, 50});
        runSeconds(1);
        EXPECT_EQ(list->getSelectedCell()->getIndex(), selected) << distance;
        EXPECT_NEAR(list->getSelectedCell()->getOffsetFromSpecAreaToThisCell().x, 0, 0.01f);
    }
}

TEST_F(ScrollCellsTest, ASnapSpeedOfZeroLeavesTheContentWhereItIs) {
    showCarousel(0, 0);
    drag({200, 50}, {170, 50});
    runSeconds(1);
    EXPECT_NEAR(list->getPositionX(), -30, 0.01f);
    EXPECT_FALSE(scroll->isInMoved());
}

TEST_F(ScrollCellsTest, RemovingTheSelectedCellReportsNothingAndThenItsSuccessor) {
    showCarousel(400, 0);
    list->removeCell(1, false, true, 0);
    runFrames(3);
    // The -1 reports the loss. The cell selected next was at index 2 and has moved up to 1.
    EXPECT_THAT(selections, ElementsAre(1, -1, 1));

    list->clearCell(true);
    runFrames(3);
    int index = 0;
    EXPECT_FALSE(list->getNextCellIndex(&index));
    EXPECT_EQ(list->getSelectedCell(), nullptr);
}

class RecycledListTest : public ScrollCellsTest {
protected:
    // The rule is either one size for all cells or a function that gives the box for an index,
    // hence the template.
    template <typename Rule>
    void showRecycled(Rule rule) {
        recycled = Recycled::create([this](int index, ScrollContainerCell*) { created.push_back(index); },
                                    [this](int index, ScrollContainerCell*) { refilled.push_back(index); }, rule);
        show({300, 250}, recycled);
    }

    std::set<int> inUse() const {
        std::set<int> indices;
        for (ScrollContainerCell* cell : recycled->getUsedCells()) indices.insert(cell->getIndex());
        return indices;
    }

    Recycled* recycled = nullptr;
    std::vector<int> created;
    std::vector<int> refilled;
};

TEST_F(RecycledListTest, AGridReusesTheRowThatScrollsOut) {
    showRecycled(Size(100, 100));
    recycled->setMaxCellsCountInX(3);
    recycled->addCells(100);
    // 100 cells in rows of three make 34 rows, the last with a single cell.
    EXPECT_EQ(recycled->getContentSize(), Size(300, 3400));
    scroll->scrollToShowTopSide(0);
    // The view's 250 points show two rows and half of the third, which takes 9 cells.
    EXPECT_THAT(inUse(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(created.size(), 9u);

    refilled.clear();
    scroll->scrollByDifferPos({0, 100}, 0);
    EXPECT_THAT(refilled, ElementsAre(9, 10, 11));
    EXPECT_EQ(created.size(), 9u);
    // Cell 10 is the second in the fourth row from the top, so y = 3400 - 4 * 100 = 3000.
    EXPECT_EQ(recycled->getUsedCellAtIndex(10)->getBoundingBox(), Rect(100, 3000, 100, 100));

    recycled->removeCells(95, false);
    // Cells 0 to 4 remain and the content keeps its place, so row 0 stays out of view and only the
    // two cells of row 1 are in use.
    EXPECT_THAT(inUse(), ElementsAre(3, 4));
    // A negative count is treated as 0. The nodes stay as hidden children, ready to be used again.
    recycled->setCellsCount(-3);
    EXPECT_EQ(recycled->getCellsCount(), 0);
    EXPECT_EQ(recycled->getRecycledCells().size(), 9u);
    for (Node* cell : recycled->getChildren()) EXPECT_FALSE(cell->isVisible());
}

TEST_F(RecycledListTest, TenThousandCellsNeedFourNodes) {
    showRecycled(Size(100, 100));
    recycled->addCells(10'000);
    // The steps of 70 are shorter than a cell, so no index is jumped over. A view of 250 touches
    // at most four cells of 100, for instance when it covers 60 to 310.
    scroll->scrollToShowTopSide(0);
    while (recycled->getPositionY() < 0) scroll->scrollByDifferPos({0, 70}, 0);
    EXPECT_LE(recycled->getChildrenCount(), 4);
    std::set<int> filled(refilled.begin(), refilled.end());
    filled.insert(created.begin(), created.end());
    EXPECT_EQ(filled.size(), 10'000u);
}

TEST_F(RecycledListTest, OnlyCellsInUseAreUpdated) {
    showRecycled(Size(100, 100));
    std::set<int> updated;
    recycled->setCellsUpdateCallback([&](float, ScrollContainerCell* cell) { updated.insert(cell->getIndex()); });
    recycled->setCellsUpdateEnable(true);
    recycled->addCells(10);
    // The view now covers 325 to 575 from the top, which is cells 3, 4 and 5. Cell 5 is then
    // removed, and its node must no longer be updated.
    recycled->scrollCellToViewMiddle(4, 0);
    recycled->removeCells(5, false);
    runFrames();
    EXPECT_THAT(updated, ElementsAre(3, 4));
}

TEST_F(RecycledListTest, CellsOfNoSizeAreNeverInView) {
    showRecycled(Size());
    recycled->addCells(10);
    EXPECT_THAT(inUse(), IsEmpty());
}

TEST_F(RecycledListTest, CellsOfOwnSizesStackInTheirColumns) {
    showRecycled(Recycled::BoxAtIndex([](int index) { return Rect(0, 0, 50 + index, 100 + 10 * index); }));
    recycled->setRefreshCellsInRuleEnabled(true, true);
    recycled->setMaxCellsCountInX(2);
    recycled->getMargin() = {5, 0, 20, 10};
    recycled->addCells(6);
    // The right column is the taller one with 110 + 130 + 150 = 390, to which the margins add 20
    // above and 10 below.
    EXPECT_EQ(recycled->getContentSize(), Size(300, 420));
    // x is the left margin of 5 plus 52, the width of cell 2 in the same row; y is 420 - 20 - 110
    // - 130 = 160.
    EXPECT_EQ(recycled->getCellBoundingBoxAtIndex(3), Rect(57, 160, 53, 130));

    std::vector<Rect> boxes;
    recycled->getAllCellsBoundingBoxes(boxes);
    for (int index = 0; index < 6; ++index) EXPECT_EQ(boxes.at(index), recycled->getCellBoundingBoxAtIndex(index));
    // The list has not been scrolled, so the view covers 0 to 250 from the bottom. Cells 0 and 1
    // start at 300 and 290, just above it.
    EXPECT_THAT(inUse(), ElementsAre(2, 3, 4, 5));
}

using RecycledListThreads = RecycledListTest;

TEST_F(RecycledListThreads, TheScanSpreadsOverThreadsFromThirtyThreeUncachedCells) {
    std::mutex mutex;
    std::set<int> askedByWorkers;
    showRecycled(Recycled::BoxAtIndex([&, mainThread = std::this_thread::get_id()](int index) {
        // Several threads may call the rule at once, so the set needs the lock. Being a set, it
        // counts indices and not calls.
        const std::scoped_lock lock(mutex);
        if (std::this_thread::get_id() != mainThread) askedByWorkers.insert(index);
        // Even indices lie in view and odd ones far outside, so 33 cells give 17 in use.
        return Rect(0, index % 2 == 0 ? 0 : 1000, 10, 10);
    }));

    struct Case {
        int count;
        int cacheMode;
        size_t askedByWorkers;
        size_t inView;
    };
    // One container runs through all rows. Without a cache, 32 cells are scanned on the main
    // thread alone, while of 33 the workers take 24 and leave 9 to it. The cached modes ask no
    // worker, and mode -1 puts no cell in use at all.
    for (const Case& c : {Case{32, Recycled::kNoCache, 0, 16},
                          {33, Recycled::kNoCache, 24, 17},
                          {33, -1, 0, 0},
                          {33, Recycled::kCacheEachScan, 0, 17},
                          {41, Recycled::kCacheUntilOutgrown, 0, 21}}) {
        askedByWorkers.clear();
        recycled->setManualRefreshCellsBoundingBoxesCache(c.cacheMode);
        recycled->setCellsCount(c.count);
        EXPECT_EQ(askedByWorkers.size(), c.askedByWorkers) << c.count << " in mode " << c.cacheMode;
        EXPECT_EQ(inUse().size(), c.inView) << c.count << " in mode " << c.cacheMode;
    }
}

}  // namespace
