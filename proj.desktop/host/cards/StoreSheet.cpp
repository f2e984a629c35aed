#include "host/cards/StoreSheet.h"

#include "core/DataCoder.h"
#include "services/PurchaseManager.h"

StoreSheet::StoreSheet(const std::string& itemID, OnClosed onClosed)
    : Card("StoreSheet", "host_store_title", 700, std::move(onClosed)) {
    if (const PurchaseInfo* product = PurchaseManager::getInstance()->getPurchaseInfoByItemID(itemID)) {
        _addShowpiece("host_product_" + itemID + ".png", 175);
        _addLine(_text(product->feeNameTextID), 38, Ink::Heading, {0, 45});
        _addParagraph(_text(product->desTextID), 25, Ink::Body, -25);
        _addLine(DataCoder::formatString(_text("host_store_price"), product->feeForShow), 22, Ink::Faint, {0, -105});
    }
    _addRow(-158, 56);
    _addLine(_text("host_store_free"), 25, Ink::Heading, {0, -158}, kInnerWidth - 30);
    _addButton("host_button_silver.png", _text("host_store_cancel"), {-132, -255}, [this] { _close(false); });
    _addButton("host_button_green.png", _text("host_store_confirm"), {132, -255}, [this] { _close(true); });
}

void StoreSheet::_onKey(KeyCode key) {
    if (key == KeyCode::Enter) {
        _close(true);
    }
}
