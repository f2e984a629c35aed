/*
 * Drives a vertical list by fake touches and checks where its cells stand and which are clicked.
 * The fixture is itself the table's data source and delegate: the table asks it for sizes and
 * cells, and clicked indices gather in touched. Since reloadData runs in SetUp, a test starts with
 * cells 0 to 2 in place. At 50 cells the content is 5000 high in a window of 250, so offsets run
 * from 0 down to -4750.
 */
#include "engine/widgets/TableView.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A table of 250 x 250 at the screen's corner, with cells of 100 x 100.
class TableViewTest : public EngineTest, public TableViewDataSource, public TableViewDelegate {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        table = TableView::create(this, {250, 250});
        table->setDelegate(this);
        table->reloadData();
        scene()->addChild(table);
    }

    int numberOfCellsInTableView(TableView*) override { return cellCount; }
    Size tableCellSizeForIndex(TableView*, int) override { return {100, 100}; }
    // Hands back a recycled cell when the table has one and counts the new ones, so cellsMade
    // shows how well recycling works. The expectation on index guards against requests beyond the
    // source's present count.
    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        EXPECT_LT(index, cellCount);
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++cellsMade;
        return TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    std::vector<int> shownIndices() const {
        std::vector<int> indices;
        for (const TableViewCell* cell : table->getUsedCells()) indices.push_back(cell->getIdx());
        return indices;
    }
    /// Puts a finger down and moves it in steps of 10, the first of which only passes the threshold.
    void pull(Vec2 from, Vec2 direction, int steps) {
        view()->touchBegan(0, from);
        for (int step = 1; step <= steps; ++step) view()->touchMoved(0, from + direction * (10.f * step));
    }

    TableView* table = nullptr;
    int cellCount = 50;
    int cellsMade = 0;
    std::vector<int> touched;
};

TEST_F(TableViewTest, FillsFromTheBottomAndRecyclesItsCells) {
    EXPECT_THAT(shownIndices(), ElementsAre(0, 1, 2));
    table->setContentOffsetInDuration(table->minContainerOffset(), 2);
    runSeconds(2.1f);
    EXPECT_THAT(shownIndices(), ElementsAre(47, 48, 49));
    // Cell 49 begins at 4900 in the content, and 4900 - 4750 puts it at 150 in the window.
    EXPECT_EQ(table->cellAtIndex(49)->convertToWorldSpace({}), Vec2(0, 150));
    // A window of 250 can cut across four cells of 100 at once, as at offset -75, which shows 75
    // to 325.
    EXPECT_LE(cellsMade, 4);

    table->setDirection(ScrollView::Direction::Horizontal);
    EXPECT_THAT(shownIndices(), ElementsAre(0, 1, 2));
    EXPECT_EQ(table->cellAtIndex(2)->convertToWorldSpace({}), Vec2(200, 0));
}

TEST_F(TableViewTest, OnlyAStillTouchInsideClicksACell) {
    tap({50, 150});
    // A move of 4 stays under the drag threshold, so it still counts as a click, here on cell 0.
    drag({50, 50}, {50, 54});
    EXPECT_THAT(std::exchange(touched, {}), ElementsAre(1, 0));

    tap({50, 280});
    view()->touchBegan(0, {50, 50});
    view()->touchCancelled(0, {50, 50});
    drag({50, 200}, {50, 100});
    table->setVisible(false);
    tap({50, 50});
    EXPECT_THAT(touched, IsEmpty());
}

TEST_F(TableViewTest, AFlingCoastsOnUntilAFingerCatchesIt) {
    pull({50, 200}, {0, -1}, 11);
    // Of the 11 steps the first only passes the threshold; the other ten move the content by 10
    // each.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -100));
    view()->touchEnded(0, {50, 90});
    runFrames(2);
    // The fling starts at the last step's 10 a frame and keeps 0.95 of its speed, so the two
    // frames add 10 and 9.5.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -100 - 10 - 9.5f);

    view()->touchBegan(0, {50, 50});
    runFrames(10);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -119.5f);
}

TEST_F(TableViewTest, ResistsBeyondItsEndAndSpringsBackEvenWhenCaught) {
    table->setTuning({.edgeResistance = 0.5f});
    pull({50, 50}, {0, 1}, 12);
    // The second step begins at the edge and counts in full; the ten after it begin beyond the
    // edge and count half.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 10 + 10 * 5));
    view()->touchEnded(0, {50, 170});
    runFrames(3);
    tap({50, 10});
    runSeconds(1);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));

    table->setBounceable(false);
    pull({50, 50}, {0, 1}, 12);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
}

TEST_F(TableViewTest, LeavingTheSceneInMidDragDoesNotLeaveItStuck) {
    // Removal from the scene would otherwise drop the last reference, and the table is added again
    // below.
    const RefPtr<TableView> held = table;
    pull({50, 200}, {0, -1}, 3);
    table->removeFromParent();
    view()->touchEnded(0, {50, 170});
    scene()->addChild(table);

    // The pull left the offset at -20, so this point is 70 up the content, still in cell 0.
    tap({50, 50});
    EXPECT_THAT(touched, ElementsAre(0));
}

TEST_F(TableViewTest, NeverAsksAShrunkenSourceForCellsThatAreGone) {
    // Going from the last index down keeps the indices that are yet to be removed unchanged.
    for (int index = cellCount - 1; index >= 0; --index) table->removeCellAtIndex(index);
    cellCount = 0;
    drag({50, 200}, {50, 100});
    EXPECT_THAT(shownIndices(), IsEmpty());

    cellCount = 1;
    table->reloadData();
    drag({50, 200}, {50, 100});
    runSeconds(1);
    // One cell of 100 in a window of 250 leaves 150 below it.
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Vec2(0, 150)) << "a short list rests at the top";
}

TEST_F(TableViewTest, TwoFingersZoomWithinTheLimitsAndClickNothing) {
    table->setZoomLimits(1, 3);
    view()->touchBegan(0, {100, 100});
    view()->touchBegan(1, {100, 120});
    view()->touchMoved(1, {100, 140});
    // The zoom follows the distance between the fingers: 20 to 40 doubles it, while 140 would give
    // 7 and is held at 3.
    EXPECT_FLOAT_EQ(table->getZoomScale(), 2);
    view()->touchMoved(1, {100, 240});
    EXPECT_FLOAT_EQ(table->getZoomScale(), 3);
    view()->touchEnded(1, {100, 240});
    view()->touchEnded(0, {100, 100});
    EXPECT_THAT(touched, IsEmpty());
}
