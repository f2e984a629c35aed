#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct PurchaseInfo;

/// How one payment ended.
struct PurchaseResult {
    enum class Status : std::int8_t {
        Succeeded = 0,
        Restored = 1,  // the store already holds this product for the player
        Failed = 2,
        NoSuchProduct = 3,
        Unavailable = 4,  // no network, or the store cannot be reached
    };

    Status status = Status::Failed;
    std::string message;
    PurchaseInfo* purchaseInfo = nullptr;  // null for an unknown product, and when there was no network
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

/// One product of the store: a row of the purchase table.
struct PurchaseInfo {
    std::string key;     // what the game calls it
    std::string itemID;  // what the store calls it
    bool canConsume = false;
    int feeForCount = 0;  // the price as a number, for analytics
    std::string feeForSDK;
    std::string feeForShow;
    int function = 0;  // a group to filter by
    int number = 0;
    std::string extraArgs;
    int discount = 0;
    std::string feeNameTextID;
    std::string desTextID;

    /// Takes the results that no payment's own callback takes: late answers and restores.
    PurchaseCallback paymentFinishedStaticCallback;
};
