#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "game/model/tables/GetMethod.h"

class SpriteButton;
class VeltoLabel;

/// The panel under a list of the role screen: what the item in the slot is, what it costs, and one button to get it or
/// to use it.
class InfoDetail : public Sprite {
public:
    static constexpr Color4B C1{85, 95, 70, 255};   // titles
    static constexpr Color4B C2{142, 22, 16, 255};  // values
    static constexpr Color4B C3{31, 90, 98, 255};   // a role's description
    static constexpr Color4B C4{111, 52, 89, 255};  // a ball's

    bool init() override;

    /// The three states: owned, not owned, and in use.
    virtual void goUse();
    virtual void goBuy();
    void goUsed();

    SpriteButton* m_getButton() const { return button; }

protected:
    /// What the button does for the ways of getting an item that balls and roles share.
    struct SharedWays {
        std::function<void()> signIn;
        std::function<void()> gift;
        std::function<void()> unlock;  // for gold
    };

    void _goToState(bool inUse, bool owned);
    /// Offers a sign-in reward or a gift as such, and any other way as a price in gold.
    void _offerSharedWay(GetMethod method, int price, SharedWays ways);
    /// Without `onClick` the button is disabled.
    void _setButton(const std::string& textId, std::function<void()> onClick);
    /// The price row shows one of these three.
    void _showGoldPrice(int price);
    void _showHint(const std::string& text);
    void _showRescueCount(const std::string& icon, int held, int needed);

    VeltoLabel* titleLabel = nullptr;
    VeltoLabel* nameLabel = nullptr;
    VeltoLabel* description = nullptr;
    VeltoLabel* priceTitle = nullptr;
    SpriteButton* button = nullptr;
    VeltoLabel* buttonLabel = nullptr;

private:
    void _addDescription();
    void _addPriceRow();
    void _addButton();
    void _showButton(const char* frame);
    void _showOnly(const Node* price);

    Node* priceGroup = nullptr;
    VeltoLabel* hintLabel = nullptr;
    Node* goldGroup = nullptr;
    VeltoLabel* priceAmount = nullptr;
    Node* rescueGroup = nullptr;
    Sprite* rescueIcon = nullptr;
    VeltoLabel* rescueCount = nullptr;
    Sprite* inUseMark = nullptr;
};
