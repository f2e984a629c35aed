#pragma once

#include <functional>
#include <string>

class VeltoValueMap;

/// What the services have in common: reading their tables and finding rows in them.
namespace services {

using RowReader = std::function<void(const std::string& key, const VeltoValueMap& row)>;

/// Walks a scrambled table in document order. A table that cannot be read has no rows.
void forEachTableRow(const std::string& path, const RowReader& read);

/// A text cell, in which "-" stands for empty.
std::string textCell(const VeltoValueMap& cell);

/// The value under `key`, or null.
template <class Map>
typename Map::mapped_type* findOrNull(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first record of a map whose `field` has this value, or null.
template <class Map, class Record>
Record* findByField(Map& map, std::string Record::*field, const std::string& value) {
    for (auto& [key, record] : map) {
        if (record.*field == value) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace services
