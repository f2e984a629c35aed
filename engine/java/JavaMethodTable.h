#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/java/JavaBackend.h"
#include "engine/java/JavaSignature.h"

/// A Java side made of C++ functions. As in Java, a call finds a method only by its exact class, name and signature.
/// Define the methods before other threads call them.
class JavaMethodTable : public JavaBackend {
public:
    /// The signature follows from the function's types. A later definition replaces an earlier one.
    template <class Function>
    void define(const std::string& classPath, const std::string& name, Function function) {
        _define(classPath, name, std::function(std::move(function)));
    }

    JavaValue callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

    bool isDefined(const JavaMethod& method) const;

private:
    using Body = std::function<JavaValue(std::span<const JavaValue>)>;

    static std::string _key(const JavaMethod& method);

    template <class Result, class... Arguments>
    void _define(const std::string& classPath, const std::string& name, std::function<Result(Arguments...)> function) {
        methods[_key({classPath, name, javaSignature<Result, Arguments...>()})] =
            [function = std::move(function)](std::span<const JavaValue> values) {
                return _invoke(function, values, std::index_sequence_for<Arguments...>());
            };
    }

    template <class Result, class... Arguments, std::size_t... Index>
    static JavaValue _invoke(const std::function<Result(Arguments...)>& function,
                             [[maybe_unused]] std::span<const JavaValue> values, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<JavaType<Arguments>>(values[Index])...);
            return {};
        } else {
            return function(std::get<JavaType<Arguments>>(values[Index])...);
        }
    }

    std::map<std::string, Body> methods;
};
