/*
 * Checks what the purchase service does with a product table, with payment answers and with the
 * store's list of unconsumed purchases, while a recorder takes the Java calls. A payment starts
 * with `pay`, which gives an index; `answer` then plays the platform's reply for that index, and
 * `answerQuery` plays the reply to a restore query. Results are written as short texts into two
 * lists, `paid` for the callback handed to a call and `granted` for the static callbacks of Gold
 * and Line, so comparing the lists shows which callback was reached.
 */
#include "ServicesTest.h"
#include "services/PurchaseManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Query = PurchaseGetNotConsumedInfosResult;

class Purchases : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        writeTable("purchase", R"({
            "Gold": {"itemID": "gold", "canConsume": "1", "feeForCount": "5", "feeForShow": "-", "function": "1"},
            "Line": {"itemID": "line", "canConsume": "0", "feeForCount": "9", "function": "1", "status": "1"},
            "Hat": {"itemID": "hat", "canConsume": "0", "feeForCount": "7", "function": "2"},
            "Gone": {"itemID": "gone", "status": "0"}})");
        store = PurchaseManager::getInstance();
        for (const char* key : {"Gold", "Line"}) {
            store->setPurchaseInfoPaymentFinishedStaticCallback(key, recordIn(granted));
        }
        // Drops the calls recorded during the set-up, so that a test sees only its own.
        java.take();
    }

    // A result becomes "status key message", such as "0 Gold note", with "-" where it carries no
    // product. The list is held by reference and must outlive the callback.
    static PurchaseCallback recordIn(std::vector<std::string>& results) {
        return [&results](const PurchaseResult& result) {
            results.push_back(fmt::format("{} {} {}", int(result.status),
                                          result.purchaseInfo ? result.purchaseInfo->key : "-", result.message));
        };
    }

    // The reply comes in on another thread, which is joined before the frame is run, so the call
    // and one frame are both over on return.
    void answer(int index, bool ok, bool secondFlag) {
        std::thread([&] { store->onPlatformPayResult(index, ok, secondFlag, "note"); }).join();
        runFrames();
    }

    void answerQuery(int code, const std::string& text) {
        store->parseResponseOfPlatformNotConsumedPurchaseInfos(code, text);
        runFrames();
    }

    PurchaseManager* store = nullptr;
    std::vector<std::string> paid;
    std::vector<std::string> granted;
};

TEST_F(Purchases, ListsTheProductsOnSale) {
    using Metrics = PurchaseManager::PurchaseInfosSortMetrics;
    using Method = PurchaseManager::PurchaseInfosSortMethod;
    const auto keys = [this](int function, Metrics metrics, Method method) {
        std::string list;
        for (const PurchaseInfo* info : store->getPurchaseInfosWithConditions(function, metrics, method)) {
            list += info->key + " ";
        }
        return list;
    };
    // Function 0 filters nothing out: the fees 9, 7 and 5 give Line, Hat, Gold. Function 1 leaves
    // out Hat. Gone has status 0 and is not listed.
    EXPECT_EQ(keys(0, Metrics::FeeForCount, Method::Descending), "Line Hat Gold ");
    EXPECT_EQ(keys(1, Metrics::ItemID, Method::Ascending), "Gold Line ");
    EXPECT_EQ(store->getPurchaseInfo("Gold")->feeForShow, "");
}

TEST_F(Purchases, TheStoresFlagsDecideTheStatus) {
    // With `secondFlag` a paid Line goes from status 0 to 1 and a failed one from 2 to 4, while a
    // paid Gold, which can be consumed, stays at 0.
    const struct {
        const char* key;
        bool ok, secondFlag;
        const char* expected;
    } cases[] = {
        {"Line", true, false, "0 Line note"}, {"Line", true, true, "1 Line note"},
        {"Gold", true, true, "0 Gold note"},  {"Line", false, false, "2 Line note"},
        {"Line", false, true, "4 Line note"},
    };
    for (const auto& row : cases) {
        paid.clear();
        answer(store->pay(row.key, recordIn(paid)), row.ok, row.secondFlag);
        EXPECT_THAT(paid, ElementsAre(row.expected));
    }
    // The callback given to `pay` took each answer, so the static ones heard nothing.
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(Purchases, ALateAnswerReachesTheStaticCallbackOnce) {
    const int index = store->pay("Gold", recordIn(paid));
    store->removePurchaseFinishedCallbackByPurchaseIndex(index);
    // The first index belongs to no payment and is ignored. The next answer finds its own callback
    // removed and goes to the static one, and the repeat finds nothing left to settle.
    for (const int answered : {index + 1, index, index}) {
        answer(answered, true, false);
    }
    EXPECT_THAT(paid, IsEmpty());
    EXPECT_THAT(granted, ElementsAre("0 Gold note"));
}

TEST_F(Purchases, RefusesAtOnceWithoutAProductOrANetwork) {
    EXPECT_EQ(store->pay("Gone", recordIn(paid)), 0);
    EXPECT_EQ(store->pay(nullptr, recordIn(paid)), 0);
    java.online = false;
    // Being offline still uses up an index, the first one, since the two refusals above gave 0. No
    // frame is run in this test, so the callbacks ran inside `pay`.
    EXPECT_EQ(store->pay("Gold", recordIn(paid)), 1);
    EXPECT_THAT(paid, ElementsAre("3 - No such info", "3 - No such info", "4 - Network unavailable"));
    EXPECT_THAT(java.take(), IsEmpty());
}

TEST_F(Purchases, RestoresOnlyWhatIsOwnedForGood) {
    const struct {
        int code;
        const char* text;
        Query expected;
    } cases[] = {
        {1, "", Query::StoreUnavailable},
        {-1, "", Query::StoreFailed},
        {0, "[{", Query::BadAnswer},
        {0, R"({"productId": "line"})", Query::Success},
        {0, R"([{"productId": "gold"}, {"productId": "line"}, {"productId": "line"}, {"productId": 4}, 7])",
         Query::Success},
    };
    for (const auto& row : cases) {
        std::vector<Query> results;
        const auto done = [&results](Query result) { results.push_back(result); };
        store->restoreUserCannotConsumedGoodsByInfoStaticCallback(done);
        // The query above is still unanswered, so this one ends as AlreadyPending before the reply
        // comes in.
        store->restoreUserCannotConsumedGoodsByInfoStaticCallback(done);
        answerQuery(row.code, row.text);
        EXPECT_THAT(results, ElementsAre(Query::AlreadyPending, row.expected)) << row.text;
    }
    // One grant over all the rows together: Gold can be consumed and is left out, the repeated
    // "line" adds no second grant, and the entries 4 and 7 are passed over without spoiling the
    // Success.
    EXPECT_THAT(granted, ElementsAre("1 Line "));
}

TEST_F(Purchases, PaysUnfinishedOrdersOneAfterAnother) {
    bool done = false;
    store->restoreUserConsumedGoodsUnfinishedOrderByPayFunction(recordIn(paid), [&](Query) { done = true; });
    answerQuery(0, R"([{"productId": "gold"}, {"productId": "line"}])");
    // Each round finds exactly one new "platformPay" call, so the second order is not sent before
    // the first is answered. Which product goes first is left open, hence the unordered match
    // below.
    for (const int index : {1, 2}) {
        EXPECT_FALSE(done);
        EXPECT_EQ(java.take("platformPay").size(), 1u);
        answer(index, true, true);
    }
    EXPECT_TRUE(done);
    EXPECT_THAT(paid, testing::UnorderedElementsAre("0 Gold note", "1 Line note"));
}

}  // namespace
