#pragma once

#include "ui/windows/BaseWindowUI.h"

class ScrollContainer;

/// The tool shop: packs of five, for the gold of the game in progress.
class BuyItemWindowUI : public BaseWindowUI {
public:
    struct Product;

    bool init() override;

private:
    void _addProduct(ScrollContainer* shelf, const Product& product, int column);
    void _onBuy(const Product& product);
    void _ShowGoldPromptUI();
    void _showFlag();
};
