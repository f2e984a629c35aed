#pragma once

#include "ui/buttons/SpriteButton.h"

/// The button under the result window that advertises one product, in two lines that take turns.
class ExtraShopEntry : public SpriteButton {
public:
    static ExtraShopEntry* create();
    /// Removes the entry that is on show: its product has been bought.
    static void dispatchCloseEvent();

    using SpriteButton::init;
    bool init() override;
    void setTo(const std::string& iconFrame, const std::string& textId1, const std::string& textId2, Callback onClick);

private:
    void _startChangeText();

    VeltoLabel* firstText = nullptr;
    VeltoLabel* secondText = nullptr;
    Sprite* icon = nullptr;
};
