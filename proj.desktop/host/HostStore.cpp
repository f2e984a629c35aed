#include "host/HostStore.h"

#include <algorithm>

#include "core/DataCoder.h"
#include "engine/java/JavaMethodTable.h"
#include "host/HostCards.h"
#include "host/HostScript.h"
#include "host/HostThread.h"
#include "host/cards/StoreSheet.h"
#include "services/PurchaseManager.h"

namespace {
constexpr const char* kOwnedFile = "owned.txt";
}

HostStore::HostStore(const HostContext& context) : HostService(context), owned(_readLines(kOwnedFile)) {
    const std::string store = PurchaseManager::kJavaClass;
    java.define(store, "platformPay", [this](int index, const std::string& itemID, bool consumable) {
        thread.post([=, this] { _take({index, itemID, consumable}); });
    });
    java.define(store, "requestPlatformNotConsumedPurchaseInfos", [this] { thread.post([this] { _reportOwned(); }); });
}

void HostStore::_take(const Order& order) {
    if (std::ranges::count(owned, order.itemID) > 0) {
        PurchaseManager::getInstance()->onPlatformPayResult(order.index, true, true, "Already owned");
        return;
    }
    const auto decide = [this, order](bool confirmed) {
        thread.post([=, this] { confirmed ? _complete(order) : _refuse(order, "Cancelled"); });
    };
    switch (script.pay) {
        case HostScript::Pay::Card:
            cards.show<StoreSheet>(order.itemID, decide);
            break;
        case HostScript::Pay::Ok:
            decide(true);
            break;
        case HostScript::Pay::Cancel:
            decide(false);
            break;
        case HostScript::Pay::Fail:
            _refuse(order, "Declined");
            break;
        case HostScript::Pay::Late:
            cards.runAfter(HostScript::kLatePaymentSeconds, [decide] { decide(true); });
            break;
    }
}

void HostStore::_complete(const Order& order) {
    if (!order.consumable) {
        owned.push_back(order.itemID);
        if (!_writeLines(kOwnedFile, owned)) {
            owned.pop_back();
            _refuse(order, "The purchase could not be saved");
            return;
        }
    }
    PurchaseManager::getInstance()->onPlatformPayResult(order.index, true, false, "Paid");
}

void HostStore::_refuse(const Order& order, const std::string& reason) {
    PurchaseManager::getInstance()->onPlatformPayResult(order.index, false, false, reason);
}

void HostStore::_reportOwned() const {
    std::string orders;
    for (const std::string& itemID : owned) {
        orders += (orders.empty() ? "" : ",") + DataCoder::writeValueMapToJsonString({{"productId", Value(itemID)}});
    }
    PurchaseManager::getInstance()->parseResponseOfPlatformNotConsumedPurchaseInfos(0, "[" + orders + "]");
}
