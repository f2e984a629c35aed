#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/screens/stages/SelectStagePage.h"

class ScrollContainer;
class ScrollContainerCell;
class SelectStageLayerUI;

/// The stage map: pages that scroll under two bars. It belongs on the home screen, below that screen's windows.
class SelectStageLayer : public Layer {
public:
    /// Null while there is no map.
    static SelectStageLayer* getInstance() { return m_instance; }
    ~SelectStageLayer() override;
    bool init() override;
    void onExit() override;

    SelectStageLayerUI* getLayerUI() const { return bars; }
    /// Runs when the back button has removed the map.
    void setOnCloseCallback(std::function<void()> callback) { onClose = std::move(callback); }
    void scrollToCurrentStagePage();
    /// The page that serves this place in the map, and some others.
    SelectStagePage* getPageForCell(int index) const;

private:
    void _addScrollView();
    void _fillCell(int index, ScrollContainerCell* cell);
    void _close();

    static inline SelectStageLayer* m_instance = nullptr;

    SelectStageLayerUI* bars = nullptr;
    std::vector<RefPtr<SelectStagePage>> pages;  // one for each template
    ScrollContainer* scrollView = nullptr;
    int pagesShown = 0;
    std::function<void()> onClose;
};
