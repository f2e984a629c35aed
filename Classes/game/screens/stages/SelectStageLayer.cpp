/*
 * Shows the stage map as a vertical list of cells that are filled on demand from five page
 * objects, one for each template. init() creates the bars and the pages first, then the scroll
 * view, whose fill callback moves a page into a cell and numbers it for that place. Last, the view
 * jumps to the player's next stage. The pages are held in `pages`, so they outlive the cells they
 * pass through.
 */
#include "game/screens/stages/SelectStageLayer.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "game/model/UserInfo.h"
#include "game/screens/stages/SelectStageButton.h"
#include "game/screens/stages/SelectStageLayerUI.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerRecycled.h"

namespace {

// Page 0 starts at stage 1 and later pages at a multiple of eight, so a last stage 40 would lie on
// page 40 / 8 = 5 and need 6 pages.
constexpr int kDesignedPages = UserInfo::getDesingedStage() / kStagesPerPage + 1;
constexpr int kMiddleTemplates = 3;
constexpr char kPagesSheet[] = "obj/stage_map";
constexpr float kBarsHeight = 200;
constexpr Size kPageSize = SelectStagePage::kSize;

}  // namespace

SelectStageLayer::~SelectStageLayer() {
    // A newer map may have registered itself since, and its pointer must stay.
    if (m_instance == this) m_instance = nullptr;
    // Pages out of view have no parent to stop their actions.
    for (const auto& page : pages) page->cleanup();
}

bool SelectStageLayer::init() {
    if (!Layer::init()) return false;
    m_instance = this;
    GameUtils::addPVRToTextureCache(kPagesSheet);
    bars = SelectStageLayerUI::create();
    if (!bars) return false;
    bars->setOnCloseCallback([this] { _close(); });
    addChild(bars, 2);

    for (int number = SelectStagePageSetting::kFirstTemplate; number <= SelectStagePageSetting::kLastTemplate;
         ++number) {
        SelectStagePage* page = SelectStagePage::create(SelectStagePageSetting::load(number));
        if (!page) return false;
        pages.emplace_back(page);
    }
    // Two pages past the one with the highest won stage: for stage 19 that is 19 / 8 + 3 = 5
    // pages, numbered 0 to 4, unless the design ends earlier.
    pagesShown = std::min(kDesignedPages, UserInfo::getInstance()->getMaxStage() / kStagesPerPage + 3);
    _addScrollView();
    scrollToCurrentStagePage();
    return true;
}

void SelectStageLayer::onExit() {
    Layer::onExit();
    GameUtils::removePVRFromTextureCache(kPagesSheet);
}

void SelectStageLayer::_addScrollView() {
    const auto fill = std::bind_front(&SelectStageLayer::_fillCell, this);
    auto* cells = ScrollInnerContainerRecycled::create(fill, fill, kPageSize);
    // The pages also show behind the bars.
    cells->setViewGainSizeForRecycleCells({0, kBarsHeight / 2});
    const Size view(kPageSize.width, getContentSize().height - kBarsHeight);
    scrollView = ScrollContainer::create(view, view, cells);
    scrollView->setAnchorPoint(Anchor::kCentre);
    scrollView->setPosition(getContentSize().centre());
    scrollView->setClippingEnabled(false);
    scrollView->setDirection(ScrollContainer::Direction::Vertical);
    scrollView->setInnerContainerMoveConfig({.limitInertiaToOverscroll = true, .overscrollX = 0, .overscrollY = 0});
    addChild(scrollView);
    cells->addCells(pagesShown);
}

// The middle templates repeat every three cells: 1, 2, 3, then cell 4 takes template 1 again.
// Cells 1 and 4 therefore share one page object and can't both show it.
SelectStagePage* SelectStageLayer::getPageForCell(int index) const {
    if (index == 0) return pages.front();
    if (index + 1 == kDesignedPages) return pages.back();
    return pages[(index - 1) % kMiddleTemplates + 1];
}

void SelectStageLayer::_fillCell(int index, ScrollContainerCell* cell) {
    SelectStagePage* page = getPageForCell(index);
    cell->removeAllChildren();
    // The page may still sit in the cell it served before, and a node can have one parent. The
    // reference in `pages` keeps it alive in between.
    page->removeFromParent();
    cell->addChild(page);
    cell->setLocalZOrder(index);
    page->setPageIndex(index);
    page->restartClouds();
    page->setButtonsTouchEnabled();
}

void SelectStageLayer::scrollToCurrentStagePage() {
    // With all stages won there is no next one, so the last is used.
    const int stage = std::min(UserInfo::getInstance()->getMaxStage() + 1, UserInfo::getDesingedStage());
    const int page = stage / kStagesPerPage;
    // Heights count from the bottom while page 0 is at the top. For stage 20 with 5 pages, the top
    // of page 2 is at 3 * 1136 = 3408. The stage is fifth of eight, 710 further down, so the view
    // centres on 2698.
    const float pageTop = (pagesShown - page) * kPageSize.height;
    const float depth = (stage % kStagesPerPage + 1) * kPageSize.height / kStagesPerPage;
    scrollView->scrollPosToNorPos({0, pageTop - depth}, Anchor::kCentre, 0);
}

void SelectStageLayer::_close() {
    // Leaving the parent may drop the last reference, yet `onClose` is still read afterwards.
    const RefPtr<SelectStageLayer> keepAlive(this);
    scrollView->setEnabled(false);
    removeFromParent();
    if (onClose) onClose();
}
