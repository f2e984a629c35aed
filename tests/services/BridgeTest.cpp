/*
 * Checks both directions between the game and its platform: calls to Java, matched by class, name
 * and signature in a table of lambdas, and native callbacks registered by name. Either way, a call
 * without a match yields the empty value of its return type.
 */
#include <gtest/gtest.h>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaMethodTable.h"
#include "services/PlatformBridge.h"
#include "services/SDKManager.h"

namespace {

class JavaSeam : public testing::Test {
protected:
    void SetUp() override { JavaBackend::setCurrent(&java); }
    // The table dies with the fixture, so the global pointer to it must be cleared.
    void TearDown() override { JavaBackend::setCurrent(nullptr); }

    JavaMethodTable java;
};

TEST_F(JavaSeam, OnlyTheExactSignatureReachesAMethod) {
    java.define("a/B", "repeat", [](const std::string& text, int times) { return text + std::to_string(times); });
    const JavaClass target("a/B");

    EXPECT_EQ(target.call<std::string>("repeat", "x", 2), "x2");
    EXPECT_EQ(target.call<std::string>("repeat", "x", std::int64_t{2}), "");
    EXPECT_EQ(target.call<int>("repeat", "x", 2), 0);
    EXPECT_EQ(JavaClass("a/C").call<std::string>("repeat", "x", 2), "");

    JavaBackend::setCurrent(nullptr);
    EXPECT_EQ(target.call<std::string>("repeat", "x", 2), "");
}

TEST_F(JavaSeam, TheDeviceIdIsAskedForUntilItIsKnown) {
    int asked = 0;
    // "none" is not kept, so the second call asks again; "abc" is kept and serves the third.
    java.define(SDKManager::kJavaClass, "getDeviceID", [&] { return std::string(++asked == 1 ? "none" : "abc"); });

    for (const char* expected : {"none", "abc", "abc"}) {
        EXPECT_EQ(SDKManager::getInstance()->getDeviceID(), expected);
    }
    EXPECT_EQ(asked, 2);
    // Otherwise the singleton would carry "abc" into later tests.
    SDKManager::destroyInstance();
}

TEST(PlatformBridge, KeepsOneCallbackForEachNameAndKind) {
    // The next registration replaces this one, so the answer is 10 + 3 = 13 and not -1.
    PlatformBridge::regPlatformGetIntCallback("size", [](int, const std::string&) { return -1; });
    PlatformBridge::regPlatformGetIntCallback("size",
                                              [](int arg, const std::string& text) { return arg + int(text.size()); });

    EXPECT_EQ(PlatformBridge::getNativeInt("size", 10, "abc"), 13);
    EXPECT_FALSE(PlatformBridge::getNativeBool("size", 10, "abc"));
    EXPECT_EQ(PlatformBridge::getNativeString("size", 10, "abc"), "");

    PlatformBridge::removePlatformGetIntCallback("size");
    EXPECT_EQ(PlatformBridge::getNativeInt("size", 10, "abc"), 0);
}

}  // namespace
