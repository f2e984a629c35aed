/*
 * Turns XML property lists into trees of Value and back. Reading and writing are each a recursive
 * walk: readValue and writeValue handle one element, and the container functions call them again
 * for what lies inside. A bad element anywhere gives an empty result that is passed up through
 * each level, so a list is read whole or not at all.
 */
#include "engine/storage/Plist.h"

#include <pugixml.hpp>

#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace plist {
namespace {

// Bounds the recursion, so that a deeply nested list is refused before it can use up the stack.
// The root is at depth 0, so a value at depth 64 is still read and one at 65 fails the parse.
constexpr int kMaxDepth = 64;

std::optional<Value> readValue(pugi::xml_node element, int depth);

/// The first element from `node` on: an empty container may hold white space.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// Keys and values alternate as siblings, so the loop moves on by two. This relies on parse
// dropping the white space between elements. A last key without a value yields a null node, whose
// empty name readValue refuses.
std::optional<Value> readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap map;
    for (auto key = elementFrom(dictionary.first_child()); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") return std::nullopt;
        std::optional<Value> value = readValue(key.next_sibling(), depth + 1);
        if (!value) return std::nullopt;
        // When a key occurs twice, the later value wins.
        map[key.child_value()] = std::move(*value);
    }
    return Value(std::move(map));
}

std::optional<Value> readArray(pugi::xml_node array, int depth) {
    ValueVector items;
    for (auto element = elementFrom(array.first_child()); element; element = element.next_sibling()) {
        std::optional<Value> item = readValue(element, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return Value(std::move(items));
}

std::optional<Value> readValue(pugi::xml_node element, int depth) {
    const std::string_view type = element.name();
    if (depth > kMaxDepth) return std::nullopt;
    if (type == "dict") return readDictionary(element, depth);
    if (type == "array") return readArray(element, depth);
    if (type == "string" || type == "data" || type == "date") return Value(element.child_value());
    // Text that is no number is read as 0 and does not fail the parse.
    if (type == "integer") return Value(element.text().as_int());
    if (type == "real") return Value(element.text().as_double());
    if (type == "true" || type == "false") return Value(type == "true");
    return std::nullopt;
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeEntry(pugi::xml_node dictionary, const std::string& key, const Value& value) {
    // The key must go together with its null value: a lone key would shift the pairs after it and
    // make the dictionary unreadable.
    if (value.isNull()) return;
    dictionary.append_child("key").text() = key.c_str();
    writeValue(dictionary, value);
}

// A null writes nothing, so the items after a null in an array move up by one place.
void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
        case Value::Type::None:
            break;
        case Value::Type::Boolean:
            parent.append_child(value.asBool() ? "true" : "false");
            break;
        case Value::Type::Integer:
            parent.append_child("integer").text() = value.asInt();
            break;
        case Value::Type::Float:
        case Value::Type::Double:
            parent.append_child("real").text() = value.asDouble();
            break;
        case Value::Type::String:
            parent.append_child("string").text() = value.asString().c_str();
            break;
        case Value::Type::Vector: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asValueVector()) writeValue(array, item);
            break;
        }
        case Value::Type::Map:
        case Value::Type::IntKeyMap: {
            const pugi::xml_node dictionary = parent.append_child("dict");
            for (const auto& [key, item] : value.asValueMap()) writeEntry(dictionary, key, item);
            // Integer keys become text, 7 being written as "7", so such a map is read back with
            // string keys.
            for (const auto& [key, item] : value.asIntKeyMap()) writeEntry(dictionary, std::to_string(key), item);
            break;
        }
    }
}

}  // namespace

std::optional<ValueMap> parse(std::string_view xml) {
    pugi::xml_document document;
    // The added flag keeps white space that is the only content of an element, so that a string of
    // one blank survives. It also keeps it in an empty dictionary or array, which is why
    // elementFrom is needed.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    // If either element is absent, child gives a null node, and readValue refuses it like an
    // unknown type.
    std::optional<Value> root = readValue(document.child("plist").child("dict"), 0);
    if (!root) return std::nullopt;
    return std::move(root->asValueMap());
}

ValueMap readFile(const std::string& name) {
    const std::optional<std::string> xml = FileUtils::getInstance()->readFile(name);
    std::optional<ValueMap> root = xml ? parse(*xml) : std::nullopt;
    if (root) return std::move(*root);
    Log::error("Plist: {} is {}", name, xml ? "garbled" : "missing");
    return {};
}

std::string serialize(const ValueMap& root) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeValue(list, Value(root));
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

bool writeFile(const std::string& path, const ValueMap& root) {
    return FileUtils::getInstance()->writeFile(path, serialize(root));
}

}  // namespace plist
