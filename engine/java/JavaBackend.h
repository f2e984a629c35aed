#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

/// An argument or result of a Java call. The empty alternative is `void`, and also a call that failed.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;

/// Names a static Java method the way JNI looks it up.
struct JavaMethod {
    std::string classPath;  // with slashes: "com/zevodezade/lib/SDKManager"
    std::string name;
    std::string signature;  // "(ILjava/lang/String;)Z"
};

/// Whatever answers in the Java side's name: a real Java VM, the desktop host, or a test's double.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    /// Runs the method on the calling thread, which may be any. A missing or failing method gives the empty value.
    virtual JavaValue callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;

    /// Makes this the back end of all Java calls; it is not owned, and null means none. Returns once no thread is
    /// inside the old one, which can then be destroyed.
    static void setCurrent(JavaBackend* backend);

    /// `callStatic` on the current back end; the empty value when there is none.
    static JavaValue callCurrent(const JavaMethod& method, std::span<const JavaValue> arguments);
};
