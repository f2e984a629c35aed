#pragma once

#include <array>
#include <utility>

#include "engine/java/JavaBackend.h"
#include "engine/java/JavaSignature.h"

/// A class of the Java side, whose static methods can be called from any thread:
///
///     constexpr JavaClass kJava("com/zevodezade/lib/SDKManager");
///     bool online = kJava.call<bool>("getNetworkState");
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : path(path) {}

    /// The signature follows from the C++ types. A call that fails gives false, 0 or empty text.
    template <class Result = void, class... Arguments>
    Result call(const std::string& name, const Arguments&... arguments) const {
        const std::array<JavaValue, sizeof...(Arguments)> values{JavaType<Arguments>(arguments)...};
        JavaValue result = JavaBackend::callCurrent({path, name, javaSignature<Result, Arguments...>()}, values);
        if constexpr (!std::is_void_v<Result>) {
            Result* value = std::get_if<Result>(&result);
            return value ? std::move(*value) : Result{};
        }
    }

private:
    const char* path;
};
