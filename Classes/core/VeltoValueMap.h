#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// A view of structured data: a value inside a JSON document (read-only) or an engine `Value` (writable).
///
/// It owns nothing, so what it views must outlive it. A failed lookup gives an empty view, and every getter of an
/// empty view gives 0, false or "": `row["reward"]["gold"].asInt()` needs no checks on the way.
class VeltoValueMap {
public:
    enum class ValueType : int8_t { Empty = 0, Json = 1, Variant = 2 };
    enum class EmplaceMode { InsertOrAssign = 0, AssignOnly = 1, InsertOnly = 2 };

    VeltoValueMap() = default;
    VeltoValueMap(const rapidjson::Value& json) { setJsonValue(&json); }
    VeltoValueMap(const Value& value) { setValue(&value); }
    VeltoValueMap(Value&&) = delete;  // the view would dangle
    VeltoValueMap& operator=(const rapidjson::Value& json) { return *this = VeltoValueMap(json); }
    VeltoValueMap& operator=(const Value& value) { return *this = VeltoValueMap(value); }

    void setJsonValue(const rapidjson::Value* json);
    void setValue(const Value* value);
    void clear() { *this = VeltoValueMap(); }

    /// Null unless the view is of that kind.
    const rapidjson::Value* getJsonValue() const;
    const Value* getValue() const;
    ValueType getValueType() const { return type; }
    /// True for an empty view.
    bool hasError() const { return pointer == nullptr; }

    /// Table cells are texts, so the number getters parse them; the text "true" is no number and reads as false.
    int asInt() const;
    bool asBool() const;
    long long asLongLong() const;
    double asDouble() const;
    float asFloat() const;
    std::string asString() const;

    bool isMap() const;
    bool isVector() const;
    /// Members of a map or elements of a vector; 0 for anything else.
    int getMemberCount() const;

    /// Of several JSON members with one name, the first is found.
    VeltoValueMap at(std::string_view key) const;
    VeltoValueMap at(unsigned index) const;
    VeltoValueMap operator[](std::string_view key) const { return at(key); }
    VeltoValueMap operator[](unsigned index) const { return at(index); }
    VeltoValueMap* findKeyToMap(std::string_view key, VeltoValueMap* out) const;
    VeltoValueMap* findIndexToMap(unsigned index, VeltoValueMap* out) const;
    /// The first member's value, or the first element.
    VeltoValueMap getFrontValue() const;

    /// The walks return the number of calls made, or -1 when the view has the wrong shape. JSON is walked in document
    /// order. The forms "WithBreak" stop after the first call that returns false.
    int forEach(const std::function<void(const std::string& key, const VeltoValueMap& value)>& visit) const;
    int forEachWithBreak(const std::function<bool(const std::string& key, const VeltoValueMap& value)>& visit) const;
    int forVectorEach(const std::function<void(unsigned index, const VeltoValueMap& value)>& visit) const;
    int forVectorEachWithBreak(const std::function<bool(unsigned index, const VeltoValueMap& value)>& visit) const;

    /// False, with `out` untouched, when this is no map.
    bool copyMapToValueMap(ValueMap& out) const;
    bool copyMapFromDataMapWhenThisIsValueMap(const VeltoValueMap& source);

    /// Writing needs a view of an engine vector or map. Each gives a view of the stored value, or an empty one.
    VeltoValueMap pushBack(const Value& value);
    VeltoValueMap put(const std::string& key, const Value& value);
    VeltoValueMap putMap(const std::string& key);
    VeltoValueMap emplaceKeyValueForValueMap(const std::string& key, const Value& value, EmplaceMode mode);

private:
    ValueMap* _variantMap() const;
    ValueVector* _variantVector() const;

    const void* pointer = nullptr;
    ValueType type = ValueType::Empty;
};
