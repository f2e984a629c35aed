/*
 * Stores one variant and converts on reading, so the caller need not know which type was stored.
 * Numeric reads go through asDouble, except that asInt parses text by itself. A const container
 * read leaves the value alone, while a non-const one may replace its content.
 */
#include "engine/base/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

template <typename Container, typename Variant>
const Container& containerOrEmpty(const Variant& content) {
    static const Container empty;
    const auto* container = std::get_if<Container>(&content);
    return container ? *container : empty;
}

// A mismatch discards the old content: an integer 5 asked for its writable vector becomes an empty
// vector, and the 5 is gone.
template <typename Container, typename Variant>
Container& becomeContainer(Variant& content) {
    if (!std::holds_alternative<Container>(content)) content = Container();
    return std::get<Container>(content);
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : content(value) {}
Value::Value(int value) : content(value) {}
Value::Value(float value) : content(value) {}
Value::Value(double value) : content(value) {}
// A null pointer becomes empty text, of type String rather than None; std::string may not be built
// from null.
Value::Value(const char* value) : content(std::string(value ? value : "")) {}
Value::Value(std::string value) : content(std::move(value)) {}
Value::Value(ValueVector value) : content(std::move(value)) {}
Value::Value(ValueMap value) : content(std::move(value)) {}
Value::Value(ValueMapIntKey value) : content(std::move(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taking the parameter by value makes it possible to assign a value one of its own children, which
// lives inside the content being replaced.
Value& Value::operator=(Value other) noexcept {
    content = std::move(other.content);
    return *this;
}

// Types must match as well as contents: an integer 1 differs from a double 1.0.
bool Value::operator==(const Value& other) const {
    return content == other.content;
}

bool Value::asBool() const {
    // Text is judged by its spelling, so "0.0" is true while a double 0.0 is false.
    if (const auto* text = std::get_if<std::string>(&content))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

// Text is read as a whole number, so "1e3" gives 1 here but 1000 from asDouble. Casting NaN or an
// out-of-range double to int is undefined, hence the 0 and the clamp: 3e9 becomes 2147483647.
int Value::asInt() const {
    const auto* text = std::get_if<std::string>(&content);
    const double number = text ? static_cast<double>(std::strtoll(text->c_str(), nullptr, 10)) : asDouble();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(content);
        case Type::Integer:
            return std::get<int>(content);
        case Type::Float:
            return std::get<float>(content);
        case Type::Double:
            return std::get<double>(content);
        case Type::String:
            return std::strtod(std::get<std::string>(content).c_str(), nullptr);
        default:
            return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean:
            return asBool() ? "true" : "false";
        case Type::Integer:
            return std::to_string(asInt());
        case Type::Float:
            return fmt::format("{:.7f}", asDouble());
        case Type::Double:
            return fmt::format("{:.16f}", asDouble());
        case Type::String:
            return std::get<std::string>(content);
        default:
            return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return containerOrEmpty<ValueVector>(content);
}

const ValueMap& Value::asValueMap() const {
    return containerOrEmpty<ValueMap>(content);
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return containerOrEmpty<ValueMapIntKey>(content);
}

ValueVector& Value::asValueVector() {
    return becomeContainer<ValueVector>(content);
}

ValueMap& Value::asValueMap() {
    return becomeContainer<ValueMap>(content);
}

ValueMapIntKey& Value::asIntKeyMap() {
    return becomeContainer<ValueMapIntKey>(content);
}
