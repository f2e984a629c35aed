#pragma once

#include <vector>

#include "core/VeltoValueMap.h"
#include "engine/render/Sprite.h"

class SelectStageButton;

/// One of the five pictures that the map's pages are made from: 1 is the first page, 5 the last.
struct SelectStagePageSetting {
    static constexpr int kFirstTemplate = 1;
    static constexpr int kLastTemplate = 5;

    static SelectStagePageSetting load(int templateNumber);

    VeltoValueMap layout;
    int templateNumber = 0;
    std::vector<Vec2> stagePositions;
    /// Dot N lies on the path that leads to the page's stage N, counted from 0.
    int firstDot = 0;
    int lastDot = 0;
};

/// A screenful of the stage map. It is used again for other stages as the map scrolls.
class SelectStagePage : public Sprite {
public:
    static constexpr Size kSize{640, 1136};

    /// Null when the layout lacks something.
    static SelectStagePage* create(const SelectStagePageSetting& setting);
    bool initWithSetting(const SelectStagePageSetting& pageSetting);

    void setPageIndex(int index);
    int getPageIndex() const { return pageIndex; }
    const SelectStagePageSetting& getPageSetting() const { return setting; }
    int getStartStageForStageButton() const;
    const std::vector<SelectStageButton*>& getStageButtons() const { return buttons; }
    void refreshByMaxStage();
    /// For a page that has come back into the scene.
    void setButtonsTouchEnabled();
    void restartClouds();

private:
    bool _addStageButtons();
    void _plantFlag(const SelectStageButton* current);
    void _addCloud(bool insidePage);

    SelectStagePageSetting setting;
    int pageIndex = 0;
    Node* objectsLayer = nullptr;
    Node* labelsLayer = nullptr;
    Node* clouds = nullptr;
    Node* flag = nullptr;
    std::vector<SelectStageButton*> buttons;
    std::vector<Sprite*> dots;
};
