// JSON: reading documents, and writing engine maps as flat JSON text.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/storage/FileUtils.h"

namespace {

/// Deeper members are left out: a server's reply must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

Value toValue(const rapidjson::Value& json, int depth);

ValueMap toValueMap(const rapidjson::Value& object, int depth) {
    ValueMap map;
    for (const auto& member : object.GetObject()) {
        map.try_emplace(VeltoValueMap(member.name).asString(), toValue(member.value, depth + 1));
    }
    return map;
}

Value toValue(const rapidjson::Value& json, int depth) {
    if (depth > kMaxDepth || json.IsNull()) return Value();
    if (json.IsObject()) return Value(toValueMap(json, depth));
    if (json.IsArray()) {
        ValueVector elements;
        for (const rapidjson::Value& element : json.GetArray()) elements.push_back(toValue(element, depth + 1));
        return Value(std::move(elements));
    }
    if (json.IsInt()) return Value(json.GetInt());
    if (json.IsDouble()) return Value(json.GetDouble());
    if (json.IsBool()) return Value(json.GetBool());
    // Texts, and integers too wide for an int, which would lose digits as doubles.
    return Value(VeltoValueMap(json).asString());
}

std::string jsonQuoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

}  // namespace

bool DataCoder::getJsonDocFromString(const char* text, rapidjson::Document& doc) {
    // Iterative, so that no depth of nesting overflows the stack.
    return !doc.Parse<rapidjson::kParseIterativeFlag>(text).HasParseError();
}

bool DataCoder::readJsonDocFromEncodeFile(const std::string& path, rapidjson::Document& doc, bool encoded, bool coded) {
    std::string text;
    if (encoded) {
        readStringFromEncodeFile(path, text, coded);
    } else {
        text = FileUtils::getInstance()->getStringFromFile(path);
    }
    return !text.empty() && getJsonDocFromString(text.c_str(), doc);
}

bool DataCoder::getJsonMapFromJsonMapByKey(const rapidjson::Value* start, const rapidjson::Value** out,
                                           std::initializer_list<const char*> names) {
    VeltoValueMap reached;
    if (names.size() > 0) reached.setJsonValue(start);
    for (const char* name : names) reached = reached[name];
    *out = reached.getJsonValue();
    return *out != nullptr;
}

bool DataCoder::getJsonMapFromStringByKey(const char* text, rapidjson::Document* doc, const rapidjson::Value** out,
                                          std::initializer_list<const char*> names) {
    return getJsonMapFromJsonMapByKey(getJsonDocFromString(text, *doc) ? doc : nullptr, out, names);
}

bool DataCoder::convertJsonMapToValueMap(const rapidjson::Value& object, ValueMap& out) {
    if (object.IsObject()) out = toValueMap(object, 0);
    return object.IsObject();
}

void DataCoder::_writeValueMapToString(std::string& out, const ValueMap& map) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, value] : map) {
        out += separator + jsonQuoted(key) + ':';
        separator = ",";
        if (value.getType() == Value::Type::Map) {
            _writeValueMapToString(out, value.asValueMap());
        } else {
            out += jsonQuoted(value.asString());
        }
    }
    out += '}';
}

std::string DataCoder::writeValueMapToJsonString(const ValueMap& map) {
    std::string text;
    _writeValueMapToString(text, map);
    return text;
}

bool DataCoder::writeValueMapToEncodeFile(const std::string& path, const ValueMap& map, bool encode) {
    const std::string text = writeValueMapToJsonString(map);
    return encode ? writeStringToEncodeFile(path, text) : writeStringToFile(text, path);
}

bool DataCoder::saveValueMap(const std::string& key, const ValueMap& map) {
    const std::string name = getAndCreateUserFileNameByKey(key);
    return !name.empty() && writeValueMapToEncodeFile(userDataPath + name, map, true);
}

UserFileState DataCoder::loadJsonDoc(const std::string& key, rapidjson::Document& doc) {
    const UserFileState state = checkKey(key);
    if (state == UserFileState::Present) readJsonDocFromEncodeFile(_pathOfKey(key), doc, true, false);
    return state;
}
