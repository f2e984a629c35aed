#pragma once

#include "host/cards/Card.h"

/// Asks the player to confirm a purchase, and says that no money is charged.
class StoreSheet : public Card {
public:
    StoreSheet(const std::string& itemID, OnClosed onClosed);

private:
    void _onKey(KeyCode key) override;
};
