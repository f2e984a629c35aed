#pragma once

#include <vector>

#include "ui/windows/BaseLongWindowUI.h"

class ScrollContainer;

/// The gift packs that paying or sharing earns.
class PayGiftUI : public BaseLongWindowUI {
public:
    /// What a row's button offers; also its tag.
    enum class ClaimState { GoBuy = 1, Claim = 2, Claimed = 3, TakenToday = 4, ShareMore = 5 };

    bool init() override;
    void showUp() override;
    void hideDown() override;

    /// The shop that "go buy" opens. Without one that button does nothing.
    void setBank(PopUpWindow* shop) { bank = shop; }
    /// Brings every row up to date, and then the red point.
    void refreshButtonsFunction();
    /// Shows the "PayGift" red point while something can be claimed.
    void refreshButtons();

private:
    void _addRows();
    void _addBottomButton();
    void _onRowButton(size_t row);
    void _showBank();
    void _showFlag();

    ScrollContainer* list = nullptr;
    std::vector<SpriteButton*> claimButtons;
    RefPtr<PopUpWindow> bank;
};
