#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueMapIntKey = std::map<int, Value>;

/// A scalar, a vector or a map of further values: what a property list or a stored record is read into.
class Value {
public:
    enum class Type { None, Boolean, Integer, Float, Double, String, Vector, Map, IntKeyMap };

    Value();
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(ValueMapIntKey value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool operator==(const Value& other) const;
    Type getType() const { return static_cast<Type>(content.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// Scalars convert into each other; a container or no value gives false, 0 or empty text.
    /// As a bool, the texts "", "0" and "false" are false. As text, a float has 7 decimals and a double 16.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    /// A value of another type reads as an empty container; asking for the writable one turns it into one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

private:
    std::variant<std::monostate, bool, int, float, double, std::string, ValueVector, ValueMap, ValueMapIntKey> content;
};
