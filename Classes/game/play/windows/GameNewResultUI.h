#pragma once

#include <array>

#include "ui/windows/PopUpWindow.h"

class NumberAtlas;

/// The result of an endless game. The layer counts up, the records pop in one by one, and then come the buttons for
/// home and another try.
class GameNewResultUI : public PopUpWindow {
public:
    static GameNewResultUI* create(int bestAtStart, int layerReached, int perfects, int bestCombo, int goldGained);
    using PopUpWindow::init;
    virtual bool init(int bestAtStart, int layerReached, int perfects, int bestCombo, int goldGained);
    void showUp() override;

    void setOnConfirmCallback(std::function<void()> callback) { confirmCallback = std::move(callback); }

private:
    struct Record {
        Sprite* picture = nullptr;
        NumberAtlas* number = nullptr;
    };

    void _addRecords(const std::array<int, 3>& numbers);
    void _onShown() override;
    void _onHidden() override;
    void _startRefreshAtlas(float);
    void _refreshAtlasWithTargetStep(float);
    void _startShowIcon();
    void _loadTwoButtons();
    SpriteButton* _popInButton(const char* frame, const char* textId, int column, std::function<void()> onClick);
    void _checkToShowExtraShopEntry();
    void _onComfirm();
    void _onRetry();

    std::function<void()> confirmCallback;
    bool newRecord = false;
    int layerReached = 0;
    int layerShown = 0;
    std::array<Record, 3> records;  // perfect clears, gold, best combo
    Sprite* newRecordBadge = nullptr;
    NumberAtlas* layerNumber = nullptr;
};
