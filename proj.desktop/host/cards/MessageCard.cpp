#include "host/cards/MessageCard.h"

MessageCard::MessageCard(const std::string& titleID, const std::string& textID, OnClosed onClosed)
    : Card("MessageCard", titleID, 540, std::move(onClosed)) {
    _addShowpiece("host_pumlet_0.png", 85);
    _addParagraph(_text(textID), 28, Ink::Body, -105);
    _addLine(_text("host_click_to_go_on"), 22, Ink::Faint, {0, -205});
}

void MessageCard::_onKey(KeyCode key) {
    if (key == KeyCode::Enter || key == KeyCode::Space) {
        _close(true);
    }
}
