#pragma once

#include <array>
#include <sstream>
#include <string>

/// The first `Count` fields of a text; those that it lacks are empty.
template <size_t Count>
std::array<std::string, Count> fieldsOf(const std::string& text, char separator = '\t') {
    std::array<std::string, Count> fields;
    std::istringstream stream(text);
    for (std::string& field : fields) std::getline(stream, field, separator);
    return fields;
}
