#pragma once

#include "engine/java/JavaClass.h"
#include "support/EngineTest.h"

/// The framework on a real Java VM that checks every JNI call. The VM starts with the first test, and stays.
class JvmTest : public EngineTest {
protected:
    static constexpr JavaClass kCalls{"fixture/Calls"};

    void SetUp() override;

    /// The calls that the Java fixtures noted since the last look, as "method(first, second)".
    static std::vector<std::string> takeCalls();
};
