/*
 * Loads the store's products from a table, starts payments on the Java side and brings each result
 * back to the game. pay numbers a payment and files its callback under that index; the Java answer
 * carries the index back, moves to the main thread, and is delivered to that callback or else to
 * the product's static one. A second path asks the store for orders not yet consumed and uses them
 * to restore or finish purchases. Products are passed around as pointers into purchaseInfos, so
 * they hold only until the next reloadInfos.
 */
#include "services/PurchaseManager.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "core/DataCoder.h"
#include "core/VeltoGlobalSetting.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Director.h"
#include "services/SDKManager.h"
#include "services/ServiceTables.h"

namespace {

using Status = PurchaseResult::Status;
using QueryResult = PurchaseGetNotConsumedInfosResult;

constexpr JavaClass kJava(PurchaseManager::kJavaClass);

// The meaning of secondFlag depends on ok. After a failure it tells Unavailable from Failed; after
// a success it marks a product the store already held. So true with true gives Restored, or
// Succeeded for a consumable, and false with true gives Unavailable.
Status statusOfAnswer(const PurchaseInfo& info, bool ok, bool secondFlag, const std::string& message) {
    if (!ok) {
        Log::debug("PurchaseManager: Payment Failed: {}", message);
        return secondFlag ? Status::Unavailable : Status::Failed;
    }
    if (!secondFlag) {
        Log::debug("PurchaseManager: Payment Succeed: {}", message);
        return Status::Succeeded;
    }
    Log::debug("PurchaseManager: Payment Restored: {}", message);
    if (info.canConsume) {
        // Paid for earlier and never handed over: the player gets it now.
        Log::debug("PurchaseManager: But this is a consumed goods");
        return Status::Succeeded;
    }
    return Status::Restored;
}

// The payment's own callback comes first, and the product's static callback is used only when that
// one is empty. With neither, the result is dropped.
void deliver(const PurchaseResult& result, const PurchaseCallback& callback, const PurchaseInfo& info) {
    // A copy, since the receiver may replace itself.
    if (const PurchaseCallback receiver = callback ? callback : info.paymentFinishedStaticCallback) {
        receiver(result);
    }
}

}  // namespace

void PurchaseManager::_init() {
    VeltoGlobalSetting::checkToAddSearchPath();
    reloadInfos();
}

// Clearing destroys the records along with their static callbacks, which have to be set again
// afterwards. Waiting payments hold pointers to these records, so reload only when none is open.
void PurchaseManager::reloadInfos() {
    purchaseInfos.clear();
    services::forEachTableRow("table/table_purchase.json", [this](const std::string& key, const VeltoValueMap& row) {
        // A status of 0 takes a product out of the game without deleting its row.
        if (row["status"].asString() != "0") {
            purchaseInfos.try_emplace(key, _readPurchaseInfo(key, row));
        }
    });
}

PurchaseInfo PurchaseManager::_readPurchaseInfo(const std::string& key, const VeltoValueMap& row) {
    // Returns a std::string so that the text is copied at once. The helper gives back a pointer
    // into the cell, which need not outlive this expression.
    const auto text = [&row](const char* column) -> std::string {
        return _checkTableEmptyAsString(row[column].asString());
    };
    return {
        .key = key,
        .itemID = row["itemID"].asString(),
        .canConsume = row["canConsume"].asBool(),
        .feeForCount = row["feeForCount"].asInt(),
        .feeForSDK = text("feeForSDK"),
        .feeForShow = text("feeForShow"),
        .function = row["function"].asInt(),
        .number = row["number"].asInt(),
        .extraArgs = text("extraArgs"),
        .discount = row["discount"].asInt(),
        .feeNameTextID = text("feeNameTextID"),
        .desTextID = text("desTextID"),
        .paymentFinishedStaticCallback = {},
    };
}

// The table writes a dash for an empty cell, so "-" becomes "" and other text stays as it is. The
// pointer is valid only as long as the cell.
const char* PurchaseManager::_checkTableEmptyAsString(const std::string& cell) {
    return cell == "-" ? "" : cell.c_str();
}

PurchaseInfo* PurchaseManager::getPurchaseInfo(const std::string& key) {
    return services::findOrNull(purchaseInfos, key);
}

PurchaseInfo* PurchaseManager::getPurchaseInfoByItemID(const std::string& itemID) {
    return services::findByField(purchaseInfos, &PurchaseInfo::itemID, itemID);
}

std::vector<PurchaseInfo*> PurchaseManager::getPurchaseInfosWithConditions(int function,
                                                                           PurchaseInfosSortMetrics metrics,
                                                                           PurchaseInfosSortMethod method) {
    std::vector<PurchaseInfo*> infos;
    for (auto& [key, info] : purchaseInfos) {
        // Group 0 means no filter and takes in products of all groups.
        if (function == 0 || info.function == function) {
            infos.push_back(&info);
        }
    }
    // Sorts ascending and then turns the list round for the other order: prices 6, 1, 3 become 1,
    // 3, 6 and then 6, 3, 1. Products with equal values come in no fixed order.
    const auto sortBy = [&](auto field) {
        std::ranges::sort(infos, {}, field);
        if (method != PurchaseInfosSortMethod::Ascending) {
            std::ranges::reverse(infos);
        }
    };
    switch (metrics) {
        case PurchaseInfosSortMetrics::ItemID:
            sortBy(&PurchaseInfo::itemID);
            break;
        case PurchaseInfosSortMetrics::FeeForCount:
            sortBy(&PurchaseInfo::feeForCount);
            break;
        case PurchaseInfosSortMetrics::Number:
            sortBy(&PurchaseInfo::number);
            break;
        // The order is that of the container, and method has no effect.
        case PurchaseInfosSortMetrics::Unsorted:
            break;
    }
    return infos;
}

// Returns the index that names this payment in later calls, or 0 when there is no product. Without
// a network the callback runs before this returns, so the caller does not have the index yet.
int PurchaseManager::pay(PurchaseInfo* info, const PurchaseCallback& callback) {
    if (!info) {
        if (callback) {
            callback({Status::NoSuchProduct, "No such info", nullptr});
        }
        return 0;
    }
    const int index = ++purchaseIndex;
    if (!SDKManager::getInstance()->getNetworkState()) {
        // The result carries no product, but info is still passed on, so the static callback can
        // take the result if the payment has none of its own.
        deliver({Status::Unavailable, "Network unavailable", nullptr}, callback, *info);
        return index;
    }
    // Filed before the request goes out, so that the answer finds its payment however soon it
    // comes.
    finishedCallbacks[index] = {info, callback};
    platformPay(index, info->itemID, info->canConsume);
    return index;
}

int PurchaseManager::pay(const std::string& key, const PurchaseCallback& callback) {
    return pay(getPurchaseInfo(key), callback);
}

void PurchaseManager::platformPay(int index, const std::string& itemID, bool canConsume) {
    kJava.call("platformPay", index, itemID, canConsume);
}

// The message is copied into the lambda, because Java's call may be over by the time the main
// thread runs it.
void PurchaseManager::onPlatformPayResult(int index, bool ok, bool secondFlag, const std::string& message) {
    Director::getInstance()->runOnMainThread([=, this] { _finishPayment(index, ok, secondFlag, message); });
}

void PurchaseManager::_finishPayment(int index, bool ok, bool secondFlag, const std::string& message) {
    // An index with no waiting payment is ignored, so a second answer for the same payment
    // delivers nothing.
    if (const auto* payment = services::findOrNull(finishedCallbacks, index)) {
        PurchaseInfo& info = *payment->purchaseInfo;
        deliver({statusOfAnswer(info, ok, secondFlag, message), message, &info}, payment->callback, info);
        // Erased by index and not through the pointer, because the receiver may have started
        // another payment and changed the container meanwhile.
        finishedCallbacks.erase(index);
    }
}

// Only the callback is emptied. The payment stays on file, so its result still arrives and goes to
// the product's static callback.
void PurchaseManager::removePurchaseFinishedCallbackByPurchaseIndex(int index) {
    modifyPurchaseFinishedCallbackByPurchaseIndex(index, {});
}

// Works only while the payment waits for its answer; after that the index is gone and this returns
// false.
bool PurchaseManager::modifyPurchaseFinishedCallbackByPurchaseIndex(int index, const PurchaseCallback& callback) {
    auto* payment = services::findOrNull(finishedCallbacks, index);
    if (payment) {
        payment->callback = callback;
    }
    return payment != nullptr;
}

void PurchaseManager::setPurchaseInfoPaymentFinishedStaticCallback(const std::string& key,
                                                                   const PurchaseCallback& callback) {
    if (PurchaseInfo* info = getPurchaseInfo(key)) {
        info->paymentFinishedStaticCallback = callback;
    }
}

void PurchaseManager::callPurchaseInfoPaymentFinishedStaticCallback(const PurchaseResult& result) {
    if (result.purchaseInfo) {
        // The empty callback makes deliver choose the product's static one.
        deliver(result, {}, *result.purchaseInfo);
    }
}

// The product found by key replaces whatever the result carried. An unknown key makes it null, and
// then nothing is called.
void PurchaseManager::callPurchaseInfoPaymentFinishedStaticCallback(const std::string& key, PurchaseResult result) {
    result.purchaseInfo = getPurchaseInfo(key);
    callPurchaseInfoPaymentFinishedStaticCallback(result);
}

void PurchaseManager::callPurchaseInfoPaymentSucceedStaticCallback(PurchaseInfo* info, const std::string& message) {
    callPurchaseInfoPaymentFinishedStaticCallback({Status::Succeeded, message, info});
}

void PurchaseManager::callPurchaseInfoPaymentSucceedStaticCallback(const std::string& key, const std::string& message) {
    callPurchaseInfoPaymentSucceedStaticCallback(getPurchaseInfo(key), message);
}

void PurchaseManager::callPurchaseInfoPaymentRestoredStaticCallback(PurchaseInfo* info, const std::string& message) {
    callPurchaseInfoPaymentFinishedStaticCallback({Status::Restored, message, info});
}

void PurchaseManager::callPurchaseInfoPaymentRestoredStaticCallback(const std::string& key,
                                                                    const std::string& message) {
    callPurchaseInfoPaymentRestoredStaticCallback(getPurchaseInfo(key), message);
}

// One query runs at a time, and a stored notConsumedCallback is the sign that one is open. A
// caller that cannot be served is answered at once with an empty set, and the query already
// running is left as it is.
void PurchaseManager::getUserNotConsumedPurchaseInfos(const NotConsumedCallback& callback) {
    const bool online = SDKManager::getInstance()->getNetworkState();
    if (online && !notConsumedCallback) {
        notConsumedCallback = callback;
        requestPlatformNotConsumedPurchaseInfos();
    } else if (callback) {
        callback(online ? QueryResult::AlreadyPending : QueryResult::NoNetwork, {});
    }
}

void PurchaseManager::requestPlatformNotConsumedPurchaseInfos() {
    kJava.call("requestPlatformNotConsumedPurchaseInfos");
}

void PurchaseManager::parseResponseOfPlatformNotConsumedPurchaseInfos(int code, const std::string& answer) {
    Director::getInstance()->runOnMainThread([=, this] { _finishNotConsumedQuery(code, answer); });
}

void PurchaseManager::_finishNotConsumedQuery(int code, const std::string& answer) {
    // Without a waiting callback nobody asked, so the answer is dropped unread.
    if (notConsumedCallback) {
        PurchaseInfoSet infos;
        const QueryResult result = _readNotConsumedAnswer(code, answer, infos);
        notConsumedCallback(result, infos);
        // Cleared after the call, so the function is not destroyed while it runs. Until then the
        // query counts as open, and one started from inside the callback gets AlreadyPending.
        notConsumedCallback = nullptr;
    }
}

// Code 0 means the answer holds a list of orders, 1 that the store is unavailable, and other codes
// that it failed. infos is filled only on Success and otherwise stays empty.
QueryResult PurchaseManager::_readNotConsumedAnswer(int code, const std::string& answer, PurchaseInfoSet& infos) {
    if (code != 0) {
        return code == 1 ? QueryResult::StoreUnavailable : QueryResult::StoreFailed;
    }
    rapidjson::Document orders;
    if (!DataCoder::getJsonDocFromString(answer.c_str(), orders)) {
        return QueryResult::BadAnswer;
    }
    VeltoValueMap(orders).forVectorEach([&](unsigned, const VeltoValueMap& order) {
        // An order for a product that is not in the loaded table is skipped, and the query still
        // succeeds.
        if (PurchaseInfo* info = getPurchaseInfoByItemID(order["productId"].asString())) {
            infos.insert(info);
        }
    });
    return QueryResult::Success;
}

// Each product that cannot be consumed goes to its static callback as Restored; consumables are
// passed over. A failed query brings an empty set, so only done runs, with the reason.
void PurchaseManager::restoreUserCannotConsumedGoodsByInfoStaticCallback(const DoneCallback& done) {
    getUserNotConsumedPurchaseInfos([this, done](QueryResult result, const PurchaseInfoSet& infos) {
        for (PurchaseInfo* info : infos) {
            if (!info->canConsume) {
                callPurchaseInfoPaymentRestoredStaticCallback(info, "");
            }
        }
        if (done) {
            done(result);
        }
    });
}

void PurchaseManager::restoreUserConsumedGoodsUnfinishedOrderByPayFunction(const PurchaseCallback& onPayment,
                                                                           const DoneCallback& done) {
    getUserNotConsumedPurchaseInfos([=, this](QueryResult result, const PurchaseInfoSet& infos) {
        _payNextUnfinishedOrder(onPayment, done, result, infos);
    });
}

// Pays the products one after another, each payment starting when the one before has its result.
// With A and B left, A is paid and reported, then B, and then the empty set leads to done. done
// receives the result of the query, not of the payments.
void PurchaseManager::_payNextUnfinishedOrder(const PurchaseCallback& onPayment, const DoneCallback& done,
                                              QueryResult queryResult, PurchaseInfoSet rest) {
    if (rest.empty()) {
        if (done) {
            done(queryResult);
        }
        return;
    }
    // Taken out of this call's own copy of the set, so the lambda below captures only the products
    // still to come.
    PurchaseInfo* next = rest.extract(rest.begin()).value();
    // This lambda serves as the payment's own callback, so the product's static callback does not
    // get the result. onPayment has to hand over the goods.
    pay(next, [=, this](const PurchaseResult& result) {
        _dealOneConsumedItemRestorePayAndContinue(result, onPayment, done, queryResult, rest);
    });
}

// The status is not looked at here, so a failed payment is reported like any other and the chain
// goes on to the next product.
void PurchaseManager::_dealOneConsumedItemRestorePayAndContinue(const PurchaseResult& result,
                                                                const PurchaseCallback& onPayment,
                                                                const DoneCallback& done, QueryResult queryResult,
                                                                PurchaseInfoSet rest) {
    if (onPayment) {
        onPayment(result);
    }
    _payNextUnfinishedOrder(onPayment, done, queryResult, std::move(rest));
}
