#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// The C++ type as which `T` crosses to Java: every kind of text travels as `std::string`.
template <class T>
using JavaType = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

/// The JNI spelling of one type. A type that Java cannot take does not compile.
template <class T>
constexpr std::string_view javaTypeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::same_as<T, bool>) {
        return "Z";
    } else if constexpr (std::same_as<T, int>) {
        return "I";
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return "J";
    } else if constexpr (std::same_as<T, double>) {
        return "D";
    } else {
        static_assert(std::same_as<T, std::string>, "Java calls take bool, int, int64_t, double and text");
        return "Ljava/lang/String;";
    }
}

/// The JNI signature of a method with these C++ types: `javaSignature<bool, int>()` is "(I)Z".
template <class Result, class... Arguments>
std::string javaSignature() {
    std::string signature = "(";
    ((signature += javaTypeCode<JavaType<Arguments>>()), ...);
    signature += ')';
    signature += javaTypeCode<Result>();
    return signature;
}
