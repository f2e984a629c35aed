/*
 * Exercises the bridge between C++ and Java in both directions. Calls into a Java fixture check
 * how text, failures and threads are handled, and the last test has Java call back into functions
 * registered by name.
 */
#include <thread>

#include "JvmTest.h"
#include "services/PlatformBridge.h"

namespace {

using JniBackend = JvmTest;

TEST_F(JniBackend, TextCrossesAsRealUtf8UpToItsFirstNul) {
    for (const std::string text : {"", "plain", "größer مرحبا", "a🙂b"}) {
        EXPECT_EQ(kCalls.call<std::string>("echo", text), text);
    }
    // The emoji takes four bytes in UTF-8 and two units in a Java string, but must arrive as one
    // code point.
    EXPECT_EQ(kCalls.call<int>("countCodePoints", "a🙂b"), 3);
    // The explicit length keeps the NUL inside the string, so that the bridge and not the
    // constructor cuts it to "ab".
    EXPECT_EQ(kCalls.call<int>("countCodePoints", std::string("ab\0cd", 5)), 2);
    EXPECT_EQ(kCalls.call<std::string>("nothing"), "");
}

TEST_F(JniBackend, AFailedCallGivesTheDefaultAndSparesTheNext) {
    EXPECT_EQ(JavaClass("no/Such").call<int>("method"), 0);
    // An exception left pending in Java would spoil the next call, so a plain echo follows the
    // failures to show that none was.
    EXPECT_EQ(kCalls.call<std::string>("echo", "one"), "one");
    EXPECT_FALSE(kCalls.call<bool>("echo", "wrong signature"));
    EXPECT_EQ(kCalls.call<std::string>("echo", "two"), "two");
    EXPECT_EQ(kCalls.call<int>("fail"), 0);
    EXPECT_EQ(kCalls.call<std::string>("failWithText"), "");
    EXPECT_EQ(kCalls.call<std::string>("echo", "three"), "three");
}

TEST_F(JniBackend, ShortLivedThreadsLeaveNothingBehind) {
    const int threadsBefore = kCalls.call<int>("countThreads");
    for (int round = 0; round < 20; ++round) {
        // A native thread must be attached to the VM to call Java, and counts as a Java thread
        // until it is detached.
        std::thread([] {
            for (int call = 0; call < 100; ++call) {
                ASSERT_EQ(kCalls.call<std::string>("echo", "again"), "again");
            }
        }).join();
    }
    EXPECT_EQ(kCalls.call<int>("countThreads"), threadsBefore);
}

TEST_F(JniBackend, JavaReachesTheNamedCallbacks) {
    using Text = const std::string&;
    const JavaClass bridge("com/zevodezade/lib/PlatformBridge");
    EXPECT_EQ(bridge.call<std::string>("askAll", "unknown"), "0 false []");

    // Static, so that the callback can write to it without a capture and it outlives the test, as
    // the registration may.
    static std::string told;
    PlatformBridge::regPlatformVoidCallback("ask", [](int arg, Text extra) { told = std::to_string(arg) + extra; });
    PlatformBridge::regPlatformGetIntCallback("ask", [](int arg, Text extra) { return arg * int(extra.size()); });
    PlatformBridge::regPlatformGetBoolCallback("ask", [](int arg, Text extra) { return arg == 3 && extra.empty(); });
    PlatformBridge::regPlatformGetStringCallback("ask",
                                                 [](int arg, Text extra) { return extra + std::to_string(arg); });
    // Each answer proves its arguments: true needs 3 and an empty text, and the last text must
    // have come with a 4.
    EXPECT_EQ(bridge.call<std::string>("askAll", "ask"), "8 true [🙂4]");
    EXPECT_EQ(told, "1");
}

}  // namespace
