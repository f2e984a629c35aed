#pragma once

#include "ui/windows/PopUpWindow.h"

/// Lets a player who has been deep start a new game further down, for gold.
class ChooseLevel : public PopUpWindow {
public:
    static ChooseLevel* create();
    bool init() override;

    /// Gets the layer that was paid for, or 0 for the beginning.
    void setChooseCallback(std::function<void(int layer)> callback) { chooseCallback = std::move(callback); }
    /// The price of starting at this layer.
    static int goldConsume(int layer);

private:
    SpriteButton* _addChoice(const char* frame, int layer, int row);
    void _onChooseLevel(int layer, int price);

    std::function<void(int)> chooseCallback;
};
