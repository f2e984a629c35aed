#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/VeltoValueMap.h"
#include "engine/base/Color.h"

/// Reads the game's tables: JSON objects of rows by id, whose cells are texts.
///
/// In a cell "-" means empty, ';' separates groups and '|' the items of a group; empty pieces are dropped. Each walk
/// parses the whole file, and a row lives only during its callback. A table that cannot be read has no rows.
class StaticInfo {
public:
    /// A callback may take the row as `const VeltoValueMap&`.
    using RowReader = std::function<void(const rapidjson::Value& row)>;
    using RowFilter = std::function<bool(const rapidjson::Value& row, const Value& argument)>;
    using PieceReader = std::function<void(const char* piece)>;

    /// Reads every row in document order.
    static void loadBaseInfo(const std::string& path, const RowReader& read);
    /// Reads one row and returns the next row's id, or "".
    static std::string loadOneBaseInfoByID(const std::string& path, const std::string& id, const RowReader& read);
    /// Reads from `startId` (or the first row) while `accept` holds; returns the id of the row it refused, or "".
    static std::string loadGroupBaseInfos(const std::string& path, const std::string& startId, const RowFilter& accept,
                                          const Value& argument, const RowReader& read);

    /// The readers that return a bool give false for an empty cell.
    static bool loadStringsInfoToGroup(std::string_view cell, const PieceReader& read);
    static bool loadStringsInfoToSubGroup(std::string_view cell, const PieceReader& read);

    /// Stores the items in order: `loadStringsInfoToInt(cell, {&kind, &amount})`. Surplus outputs keep their values.
    static bool loadStringsInfoToInt(std::string_view cell, std::initializer_list<int*> outputs);
    static bool loadStringsInfoToFloat(std::string_view cell, std::initializer_list<float*> outputs);
    static bool loadStringsInfoToShort(std::string_view cell, std::initializer_list<int16_t*> outputs);

    static void loadStringInfoToIntVector(std::string_view cell, std::vector<int>* out);
    static bool loadStringInfoToShortVector(std::string_view cell, std::vector<int16_t>* out);
    static void loadStringInfoToIntSet(std::string_view cell, std::set<int>* out);
    static void loadStringInfoToShortSet(std::string_view cell, std::set<int16_t>* out);

    /// An empty cell leaves `out` untouched.
    static bool loadSingleGroupData(const VeltoValueMap& cell, ValueVector* out);
    static bool loadMultiGroupData(const VeltoValueMap& cell,
                                   const std::function<void(int index, const ValueVector& items)>& read);

    /// Six hexadecimal digits; any other length gives white.
    static Color3B getColorFromHexString(const std::string& text);
};
