#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "services/PurchaseInfo.h"

class VeltoValueMap;

/// How the question "what has the player bought and not used up?" was answered.
enum class PurchaseGetNotConsumedInfosResult : std::int8_t {
    Success = 0,
    StoreUnavailable = 1,
    StoreFailed = 2,
    BadAnswer = 3,
    AlreadyPending = 4,
    NoNetwork = 5,
};

/// The game's half of in-app purchases: the products, and the payments that wait for the store's answer.
/// For the main thread, where all callbacks run too; only the two entries for Java's answers take any thread.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/purchase/PurchaseManager";

    enum class PurchaseInfosSortMetrics { Unsorted = 0, ItemID = 1, FeeForCount = 2, Number = 3 };
    enum class PurchaseInfosSortMethod : std::int8_t { Ascending = 0, Descending = 1 };

    using PurchaseInfoSet = std::set<PurchaseInfo*>;
    using NotConsumedCallback = std::function<void(PurchaseGetNotConsumedInfosResult, const PurchaseInfoSet&)>;
    using DoneCallback = std::function<void(PurchaseGetNotConsumedInfosResult)>;

    /// Replaces every product, and so drops the static callbacks. No payment may be pending.
    void reloadInfos();
    std::unordered_map<std::string, PurchaseInfo>& getPurchaseInfos() { return purchaseInfos; }
    PurchaseInfo* getPurchaseInfo(const std::string& key);
    PurchaseInfo* getPurchaseInfoByItemID(const std::string& itemID);
    /// The products of one `function` group, or all of them for 0.
    std::vector<PurchaseInfo*> getPurchaseInfosWithConditions(int function, PurchaseInfosSortMetrics metrics,
                                                              PurchaseInfosSortMethod method);

    /// Returns the payment's index, or 0 for an unknown product. The result goes to `callback`, or without one to the
    /// product's static callback: later, unless the product is unknown or there is no network.
    int pay(PurchaseInfo* info, const PurchaseCallback& callback);
    int pay(const std::string& key, const PurchaseCallback& callback);
    /// The payment stays pending, and its answer will go to the product's static callback.
    void removePurchaseFinishedCallbackByPurchaseIndex(int index);
    /// False when the payment is not pending.
    bool modifyPurchaseFinishedCallbackByPurchaseIndex(int index, const PurchaseCallback& callback);

    void setPurchaseInfoPaymentFinishedStaticCallback(const std::string& key, const PurchaseCallback& callback);
    void callPurchaseInfoPaymentFinishedStaticCallback(const PurchaseResult& result);
    void callPurchaseInfoPaymentFinishedStaticCallback(const std::string& key, PurchaseResult result);
    void callPurchaseInfoPaymentSucceedStaticCallback(PurchaseInfo* info, const std::string& message);
    void callPurchaseInfoPaymentSucceedStaticCallback(const std::string& key, const std::string& message);
    void callPurchaseInfoPaymentRestoredStaticCallback(PurchaseInfo* info, const std::string& message);
    void callPurchaseInfoPaymentRestoredStaticCallback(const std::string& key, const std::string& message);

    /// Asks the store for the products bought and not consumed. One query runs at a time.
    void getUserNotConsumedPurchaseInfos(const NotConsumedCallback& callback);
    /// Hands each product that the player owns for good to its static callback, as restored.
    void restoreUserCannotConsumedGoodsByInfoStaticCallback(const DoneCallback& done);
    /// Pays for each product not consumed again, one after another.
    void restoreUserConsumedGoodsUnfinishedOrderByPayFunction(const PurchaseCallback& onPayment,
                                                              const DoneCallback& done);

    void platformPay(int index, const std::string& itemID, bool canConsume);
    void requestPlatformNotConsumedPurchaseInfos();
    /// `secondFlag` means "restored" on a success and "unavailable" on a failure.
    void onPlatformPayResult(int index, bool ok, bool secondFlag, const std::string& message);
    /// `answer` is a JSON array of objects with a "productId".
    void parseResponseOfPlatformNotConsumedPurchaseInfos(int code, const std::string& answer);

private:
    friend class Singleton<PurchaseManager>;

    struct PurchaseFinishedCallbackHolder {
        PurchaseInfo* purchaseInfo = nullptr;
        PurchaseCallback callback;
    };

    void _init();
    static const char* _checkTableEmptyAsString(const std::string& cell);
    static PurchaseInfo _readPurchaseInfo(const std::string& key, const VeltoValueMap& row);
    void _finishPayment(int index, bool ok, bool secondFlag, const std::string& message);
    void _finishNotConsumedQuery(int code, const std::string& answer);
    PurchaseGetNotConsumedInfosResult _readNotConsumedAnswer(int code, const std::string& answer,
                                                             PurchaseInfoSet& infos);
    void _payNextUnfinishedOrder(const PurchaseCallback& onPayment, const DoneCallback& done,
                                 PurchaseGetNotConsumedInfosResult queryResult, PurchaseInfoSet rest);
    void _dealOneConsumedItemRestorePayAndContinue(const PurchaseResult& result, const PurchaseCallback& onPayment,
                                                   const DoneCallback& done,
                                                   PurchaseGetNotConsumedInfosResult queryResult, PurchaseInfoSet rest);

    std::unordered_map<std::string, PurchaseInfo> purchaseInfos;
    int purchaseIndex = 0;  // the last one given out
    std::map<int, PurchaseFinishedCallbackHolder> finishedCallbacks;
    NotConsumedCallback notConsumedCallback;  // set while a query is pending
};
