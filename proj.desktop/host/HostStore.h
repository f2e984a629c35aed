#pragma once

#include "host/HostService.h"

/// Answers `PurchaseManager`: a store that charges nothing, and remembers the products that are owned for good.
class HostStore : public HostService {
public:
    explicit HostStore(const HostContext& context);

private:
    struct Order {
        int index = 0;
        std::string itemID;
        bool consumable = false;
    };

    // On the host's thread.
    void _take(const Order& order);
    void _complete(const Order& order);
    static void _refuse(const Order& order, const std::string& reason);
    void _reportOwned() const;

    std::vector<std::string> owned;  // item ids
};
