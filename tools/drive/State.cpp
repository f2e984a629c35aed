/*
 * Keeps the table of named values that scripts can ask about. StateKey objects enter their readers
 * at construction; read returns one value as plain words, and stateAsJson gathers many into one
 * object. Values are fetched at the moment of asking.
 */
#include "State.h"

#include <map>

#include "Driver.h"

namespace {

struct KnownKey {
    StateKey::Reader read;
    StateKey::Listing listing;
};

std::map<std::string, KnownKey>& keys() {
    // Built on first use, since keys are registered by globals of several files in no fixed order.
    static std::map<std::string, KnownKey> byName;
    return byName;
}

std::string join(const Value& list, std::string (*format)(const Value&)) {
    std::string text;
    for (const Value& item : list.asValueVector()) text += (text.empty() ? "" : ",") + format(item);
    return text;
}

std::string asWord(const Value& value) {
    // Nested lists are flattened here: a list of 1 and 2 followed by 3 reads "1,2,3", where asJson
    // keeps the brackets and gives "[[1,2],3]".
    return value.getType() == Value::Type::Vector ? join(value, asWord) : value.asString();
}

// The texts are names of classes and screens, which need no escaping.
std::string asJson(const Value& value) {
    if (value.getType() == Value::Type::Vector) return '[' + join(value, asJson) + ']';
    return value.getType() == Value::Type::String ? '"' + value.asString() + '"' : value.asString();
}

}  // namespace

StateKey::StateKey(const char* name, Reader read, Listing listing) {
    keys()[name] = {read, listing};
}

std::string StateKey::read(const std::string& name) {
    const auto found = keys().find(name);
    if (found == keys().end()) throw ScriptError("there is no key '" + name + "'");
    return asWord(found->second.read());
}

std::string StateKey::stateAsJson(bool everyKey) {
    std::string members;
    // The map is sorted, so the members come out in order of name.
    for (const auto& [name, key] : keys()) {
        if (everyKey || key.listing == Listing::InState)
            members += (members.empty() ? "\"" : ",\"") + name + "\":" + asJson(key.read());
    }
    return '{' + members + '}';
}
