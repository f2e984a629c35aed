/*
 * Exercises a horizontal list of reused cells, first as a plain list and then with a slot onto
 * which cells snap. The fixture logs which indices were created and which refilled, and reads the
 * scroll position as the table's content offset, which grows more negative as the list moves on to
 * later cells.
 */
#include "game/screens/lists/ItemList.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

/// Twenty cells of 100, in a horizontal list of 300 whose slot, where it has one, is the middle third.
class ItemListTest : public EngineTest {
protected:
    static constexpr Rect kSlot{{100, 0}, {100, 100}};

    void SetUp() override {
        EngineTest::SetUp();
        list = ItemList::create({300, 100});
        list->setCellSize({100, 100});
        list->getTableView()->setDirection(ScrollView::Direction::Horizontal);
        // Both callbacks have to be in place before appendCell(), or the first cells would be
        // missing from the logs.
        list->setCallbackForCreateCell([this](Node*, int index) { created.push_back(index); });
        list->setCallbackForSetCell([this](Node*, int index) { refilled.push_back(index); });
        scene()->addChild(list);
        list->appendCell(20);
        runFrames(2);
    }

    float offset() const { return list->getTableView()->getContentOffset().x; }

    /// The largest offset that the content reaches in the next seconds.
    float furthestRight() {
        float furthest = offset();
        // Samples every frame because an overshoot springs back and would not show in the final
        // offset.
        for (int frame = 0; frame < 180; ++frame) {
            runFrames();
            furthest = std::max(furthest, offset());
        }
        return furthest;
    }

    ItemList* list = nullptr;
    std::vector<int> created;
    std::vector<int> refilled;
};

TEST_F(ItemListTest, ACellIsEitherCreatedOrRefilledAndReportsItsTouch) {
    // Cell 10 lands on the left edge, and the four existing cells are refilled as 10 to 13. The
    // tap at x 150 is then 50 into cell 11.
    list->cellScrollToSpecArea(10, 0);
    EXPECT_THAT(created, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(refilled, ElementsAre(10, 11, 12, 13));

    int touched = -1;
    list->setCallbackForTouch([&](Node*, int index) { touched = index; });
    tap({150, 50});
    EXPECT_EQ(touched, 11);
    EXPECT_EQ(list->getSelectedCell(), list->getCell(11));

    // An index past the end empties the whole list.
    list->removeCell(99);
    EXPECT_EQ(list->getCellsCount(), 0);
    EXPECT_TRUE(list->getUsedCells().empty());
}

TEST_F(ItemListTest, ScrollsACellOntoTheSlotPastCellsOfOtherSizes) {
    // An empty size falls back to the cell size of 100. Cell 5 thus starts at 40 + 4 * 100 = 440,
    // and bringing it to the slot at 100 needs an offset of -340.
    list->setCallbackForReturnCellSize([](int index) { return index == 0 ? Size(40, 100) : Size(); });
    list->reloadTable();
    list->enableSpecSelectMode(kSlot, 400);
    list->cellScrollToSpecArea(5, 0.5f);
    runSeconds(1);
    EXPECT_FLOAT_EQ(offset(), -340);
    EXPECT_EQ(list->getSpecSelectedCell(), list->getCell(5));
    EXPECT_EQ(list->getTableView()->getContainer()->getNumberOfRunningActions(), 0);
    // Across the axis, the cell's middle has to be in the slot too.
    list->enableSpecSelectMode({{100, 60}, {100, 40}}, 400);
    EXPECT_EQ(list->getSpecSelectedCell(), nullptr);
    list->enableSpecSelectMode(kSlot, 400);

    // Cell 5 now spans 75 to 175 and covers 75 of the slot's 100. Cell 6 starts at 175 and covers
    // the other 25, while cell 4 ends at 75, short of the slot.
    list->getTableView()->setContentOffset({-365, 0});
    EXPECT_FLOAT_EQ(list->getSpecSelectedCellArea(list->getCell(5)), 0.75f);
    EXPECT_FLOAT_EQ(list->getSpecSelectedCellArea(list->getCell(6)), 0.25f);
    EXPECT_EQ(list->getSpecSelectedCellArea(list->getCell(4)), 0);

    // A touch elsewhere on the screen does not hold the snap up.
    tap({500, 500});
    runSeconds(1);
    EXPECT_FLOAT_EQ(offset(), -340);
}

TEST_F(ItemListTest, AFlingPassesTheEdgeOnlyWithoutASlot) {
    for (const bool snaps : {false, true}) {
        if (snaps) list->enableSpecSelectMode(kSlot, 400);
        list->cellScrollToSpecArea(5, 0);
        drag({50, 50}, {250, 50}, 6);
        // Above 0 the content has passed its left edge. Only the free list may do so, yet both
        // have to come to rest at 0.
        EXPECT_EQ(furthestRight() > 0.01f, !snaps);
        EXPECT_NEAR(offset(), 0, 0.01f);
    }
}

}  // namespace
