#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// XML property lists whose root is a dictionary, as sprite sheets and particle files are.
namespace plist {

/// Nothing when the text is not such a list. `<data>` and `<date>` elements are read as their text.
std::optional<ValueMap> parse(std::string_view xml);

/// Reads a file through the search paths. A missing or garbled file is logged as an error and gives an empty map.
ValueMap readFile(const std::string& name);

/// Keys are written in sorted order; null values are left out.
std::string serialize(const ValueMap& root);

bool writeFile(const std::string& path, const ValueMap& root);

}  // namespace plist
