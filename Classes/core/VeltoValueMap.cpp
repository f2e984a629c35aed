/*
 * Offers one way to read JSON and engine values through a bare pointer and a type tag.
 * `getJsonValue` and `getValue` test the tag and give null for the other kind, and the rest of the
 * access is built on them. The writers go through `_variantMap` and `_variantVector`, which are
 * null for JSON and empty views, so writing to those changes nothing. Views of engine elements
 * point into the container and end with the element they show.
 */
#include "core/VeltoValueMap.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/DataCoder.h"

namespace {

long long parseLongLong(const char* text) {
    // Reads as far as the digits go: "12abc" gives 12, "3.7" gives 3 and "abc" gives 0. Numbers
    // out of range saturate.
    return std::strtoll(text, nullptr, 10);
}

/// Saturates where a plain cast would be undefined.
long long truncate(double number) {
    // 2^63 is exact as a double, while `LLONG_MAX` would be rounded. NaN fails both comparisons
    // and ends as `LLONG_MIN`.
    constexpr double kLimit = 0x1p63;
    if (number >= kLimit) return LLONG_MAX;
    return number > -kLimit ? static_cast<long long>(number) : LLONG_MIN;
}

std::string_view textOf(const rapidjson::Value& string) {
    // Passing the length keeps null characters inside a JSON string.
    return {string.GetString(), string.GetStringLength()};
}

}  // namespace

void VeltoValueMap::setJsonValue(const rapidjson::Value* json) {
    pointer = json;
    // Pointer and tag change together, so a null pointer goes with `Empty`; `hasError` relies on
    // it.
    type = json ? ValueType::Json : ValueType::Empty;
}

void VeltoValueMap::setValue(const Value* value) {
    pointer = value;
    type = value ? ValueType::Variant : ValueType::Empty;
}

const rapidjson::Value* VeltoValueMap::getJsonValue() const {
    return type == ValueType::Json ? static_cast<const rapidjson::Value*>(pointer) : nullptr;
}

const Value* VeltoValueMap::getValue() const {
    return type == ValueType::Variant ? static_cast<const Value*>(pointer) : nullptr;
}

// One view type serves readers and writers, so constness is the caller's to keep.
ValueMap* VeltoValueMap::_variantMap() const {
    auto* value = const_cast<Value*>(getValue());
    return value && value->getType() == Value::Type::Map ? &value->asValueMap() : nullptr;
}

ValueVector* VeltoValueMap::_variantVector() const {
    auto* value = const_cast<Value*>(getValue());
    return value && value->getType() == Value::Type::Vector ? &value->asValueVector() : nullptr;
}

int VeltoValueMap::asInt() const {
    if (const Value* value = getValue()) return value->asInt();
    // Clamps instead of wrapping: 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<long long>(asLongLong(), INT_MIN, INT_MAX));
}

bool VeltoValueMap::asBool() const {
    if (const Value* value = getValue()) return value->asBool();
    const rapidjson::Value* json = getJsonValue();
    // JSON numbers are compared as doubles, since `asInt` would cut 0.5 to 0. The text "0.5" does
    // take that way and reads as false.
    return json && json->IsNumber() ? json->GetDouble() != 0 : asInt() != 0;
}

long long VeltoValueMap::asLongLong() const {
    const rapidjson::Value* json = getJsonValue();
    // Engine values go through their text here, and an empty view through "", which parses as 0.
    // The text "1e3" gives 1, although `asDouble` reads it as 1000.
    if (!json || json->IsString()) return parseLongLong(asString().c_str());
    // Integers skip the double, which is exact only up to 2^53. Unsigned numbers beyond the signed
    // range are no `Int64` and saturate in `truncate`.
    return json->IsInt64() ? json->GetInt64() : truncate(asDouble());
}

double VeltoValueMap::asDouble() const {
    if (const Value* value = getValue()) return value->asDouble();
    const rapidjson::Value* json = getJsonValue();
    if (!json) return 0;
    if (json->IsString()) return std::strtod(json->GetString(), nullptr);
    if (json->IsNumber()) return json->GetDouble();
    return json->IsTrue() ? 1 : 0;
}

float VeltoValueMap::asFloat() const {
    return static_cast<float>(asDouble());
}

std::string VeltoValueMap::asString() const {
    if (const Value* value = getValue()) return value->asString();
    const rapidjson::Value* json = getJsonValue();
    if (!json) return "";
    if (json->IsString()) return std::string(textOf(*json));
    // Must come before the general number case, which would print 5 as "5.000000".
    if (json->IsInt64()) return std::to_string(json->GetInt64());
    if (json->IsNumber()) return DataCoder::formatString("%f", json->GetDouble());
    if (json->IsBool()) return json->GetBool() ? "true" : "false";
    return "";
}

bool VeltoValueMap::isMap() const {
    return getJsonValue() ? getJsonValue()->IsObject() : _variantMap() != nullptr;
}

bool VeltoValueMap::isVector() const {
    return getJsonValue() ? getJsonValue()->IsArray() : _variantVector() != nullptr;
}

int VeltoValueMap::getMemberCount() const {
    const rapidjson::Value* json = getJsonValue();
    if (isMap()) return static_cast<int>(json ? json->MemberCount() : _variantMap()->size());
    if (isVector()) return static_cast<int>(json ? json->Size() : _variantVector()->size());
    return 0;
}

VeltoValueMap VeltoValueMap::at(std::string_view key) const {
    if (const ValueMap* map = _variantMap()) {
        const auto found = map->find(key);
        if (found != map->end()) return found->second;
    } else if (isMap()) {
        for (const auto& member : getJsonValue()->GetObject()) {
            // Comparing views needs no terminated key, but the search runs through the members one
            // by one.
            if (textOf(member.name) == key) return member.value;
        }
    }
    return {};
}

VeltoValueMap VeltoValueMap::at(unsigned index) const {
    // The shape is tested first because `getMemberCount` also counts the members of a map, which
    // have no position here.
    if (!isVector() || index >= static_cast<unsigned>(getMemberCount())) return {};
    if (const ValueVector* vector = _variantVector()) return (*vector)[index];
    return (*getJsonValue())[index];
}

VeltoValueMap* VeltoValueMap::findKeyToMap(std::string_view key, VeltoValueMap* out) const {
    *out = at(key);
    // The result is `out` itself, so a failed lookup shows in `hasError()`, not as null. `out` may
    // be this very view, since the lookup ends before the assignment.
    return out;
}

VeltoValueMap* VeltoValueMap::findIndexToMap(unsigned index, VeltoValueMap* out) const {
    *out = at(index);
    return out;
}

VeltoValueMap VeltoValueMap::getFrontValue() const {
    // Covers vectors; for a map it is empty, and the walk then supplies the first member. On a
    // vector the walk makes no call.
    VeltoValueMap front = at(0u);
    forEachWithBreak([&](const std::string&, const VeltoValueMap& value) {
        front = value;
        return false;
    });
    return front;
}

int VeltoValueMap::forEach(const std::function<void(const std::string&, const VeltoValueMap&)>& visit) const {
    return forEachWithBreak([&](const std::string& key, const VeltoValueMap& value) {
        visit(key, value);
        return true;
    });
}

int VeltoValueMap::forEachWithBreak(const std::function<bool(const std::string&, const VeltoValueMap&)>& visit) const {
    if (!isMap()) return -1;
    int calls = 0;
    if (const ValueMap* map = _variantMap()) {
        for (const auto& [key, value] : *map) {
            // Counted before the visit, so the call that stops the walk is included: stopping at
            // the second member returns 2.
            ++calls;
            if (!visit(key, value)) break;
        }
    } else {
        for (const auto& member : getJsonValue()->GetObject()) {
            ++calls;
            if (!visit(std::string(textOf(member.name)), member.value)) break;
        }
    }
    return calls;
}

int VeltoValueMap::forVectorEach(const std::function<void(unsigned, const VeltoValueMap&)>& visit) const {
    return forVectorEachWithBreak([&](unsigned index, const VeltoValueMap& value) {
        visit(index, value);
        return true;
    });
}

int VeltoValueMap::forVectorEachWithBreak(const std::function<bool(unsigned, const VeltoValueMap&)>& visit) const {
    if (!isVector()) return -1;
    int calls = 0;
    // The count is taken afresh each round, so elements that the callback appends to an engine
    // vector are visited too.
    while (calls < getMemberCount()) {
        const unsigned index = calls++;
        if (!visit(index, at(index))) break;
    }
    return calls;
}

bool VeltoValueMap::copyMapToValueMap(ValueMap& out) const {
    if (const rapidjson::Value* json = getJsonValue()) return DataCoder::convertJsonMapToValueMap(*json, out);
    const ValueMap* map = _variantMap();
    // Through a copy, since this map may be a member of `out`.
    if (map && map != &out) out = ValueMap(*map);
    // Copying a map onto itself changes nothing and still gives true.
    return map != nullptr;
}

bool VeltoValueMap::copyMapFromDataMapWhenThisIsValueMap(const VeltoValueMap& source) {
    ValueMap* map = _variantMap();
    return map && source.copyMapToValueMap(*map);
}

VeltoValueMap VeltoValueMap::pushBack(const Value& value) {
    ValueVector* vector = _variantVector();
    // Growth may move the elements, so views taken of them earlier must not be used after this.
    return vector ? VeltoValueMap(vector->emplace_back(value)) : VeltoValueMap();
}

VeltoValueMap VeltoValueMap::put(const std::string& key, const Value& value) {
    return emplaceKeyValueForValueMap(key, value, EmplaceMode::InsertOrAssign);
}

VeltoValueMap VeltoValueMap::putMap(const std::string& key) {
    // An existing value under the key is replaced, so its old content is lost.
    return put(key, Value(ValueMap()));
}

VeltoValueMap VeltoValueMap::emplaceKeyValueForValueMap(const std::string& key, const Value& value, EmplaceMode mode) {
    ValueMap* map = _variantMap();
    if (!map) return {};
    // The one strict mode that the key's presence permits. `InsertOnly` on a present key, or
    // `AssignOnly` on a missing one, leaves the map as it is and gives an empty view.
    const EmplaceMode fittingMode = map->contains(key) ? EmplaceMode::AssignOnly : EmplaceMode::InsertOnly;
    if (mode != EmplaceMode::InsertOrAssign && mode != fittingMode) return {};
    // The copy is made first because `value` may lie inside the element being replaced, as when a
    // map gives way to one of its own members.
    return map->insert_or_assign(key, Value(value)).first->second;
}
