#pragma once

#include "host/cards/Card.h"

/// A few words from one of the townsfolk. It closes on any click; a page ad is one of these, with a playing tip.
class MessageCard : public Card {
public:
    MessageCard(const std::string& titleID, const std::string& textID, OnClosed onClosed = {});

private:
    void _onClickElsewhere() override { _close(true); }
    void _onKey(KeyCode key) override;
};
