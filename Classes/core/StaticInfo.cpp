/*
 * Parses a table file anew for each walk and hands the callback references into that local
 * document, and cuts cell texts into typed values. The readers of pieces and numbers share
 * `piecesOf`, which settles what counts as empty; `readInto` and `collect` add the conversion to
 * numbers. The ids that the row readers return let a caller go on where the last call stopped.
 */
#include "core/StaticInfo.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"

namespace {

constexpr char kGroupSeparator = ';';
constexpr char kItemSeparator = '|';

/// A table that cannot be read is an object without rows.
rapidjson::Document readTable(const std::string& path) {
    rapidjson::Document table;
    // A root that is an array or a plain value is replaced too, because the callers use
    // `GetObject` and `FindMember`, which rapidjson allows on objects only.
    if (!DataCoder::readJsonDocFromEncodeFile(path, table, true, true) || !table.IsObject()) table.SetObject();
    return table;
}

std::string idOf(const VeltoValueMap& row) {
    // Takes the "id" cell, not the member's key. Lookups go by key, so a returned id leads to its
    // row only where the two agree.
    return row["id"].asString();
}

bool isEmpty(std::string_view cell) {
    return cell.empty() || cell == "-";
}

std::vector<std::string> piecesOf(std::string_view cell, char separator) {
    std::vector<std::string> pieces;
    if (!isEmpty(cell)) DataCoder::cutStringByFlag(cell, pieces, separator);
    return pieces;
}

bool readPieces(std::string_view cell, char separator, const StaticInfo::PieceReader& read) {
    const std::vector<std::string> pieces = piecesOf(cell, separator);
    // The text belongs to the local `pieces`, so a callback that keeps it must copy it.
    for (const std::string& piece : pieces) read(piece.c_str());
    return !pieces.empty();
}

template <class Number>
Number parse(const std::string& item) {
    if constexpr (std::is_floating_point_v<Number>) {
        return Value(item).asFloat();
    } else {
        // Narrowing to `int16_t` wraps without notice: "40000" becomes -25536.
        return static_cast<Number>(Value(item).asInt());
    }
}

template <class Number>
bool readInto(std::string_view cell, std::initializer_list<Number*> outputs) {
    const std::vector<std::string> items = piecesOf(cell, kItemSeparator);
    auto item = items.begin();
    for (Number* output : outputs) {
        // A null output ends the reading, it does not skip an item: `{&a, nullptr, &b}` with
        // "1|2|3" stores only 1 in `a`. Fewer items than outputs still count as success.
        if (!output || item == items.end()) break;
        *output = parse<Number>(*item++);
    }
    return !items.empty();
}

template <class Container>
bool collect(std::string_view cell, Container& out) {
    out.clear();
    for (const std::string& item : piecesOf(cell, kItemSeparator)) {
        // Inserting at the end suits both containers. For a vector it appends, for a set it is a
        // mere hint: "3|1|3" gives 3, 1, 3 in a vector but 1, 3 in a set.
        out.insert(out.end(), parse<typename Container::value_type>(item));
    }
    return !out.empty();
}

// Makes no `isEmpty` test of its own; the callers have tested the whole cell. The items stay
// texts.
ValueVector itemsOf(std::string_view group) {
    std::vector<std::string> items;
    DataCoder::cutStringByFlag(group, items, kItemSeparator);
    return ValueVector(items.begin(), items.end());
}

}  // namespace

void StaticInfo::loadBaseInfo(const std::string& path, const RowReader& read) {
    const rapidjson::Document table = readTable(path);
    for (const auto& row : table.GetObject()) read(row.value);
}

std::string StaticInfo::loadOneBaseInfoByID(const std::string& path, const std::string& id, const RowReader& read) {
    const rapidjson::Document table = readTable(path);
    auto row = table.FindMember(id.c_str());
    // An unknown id returns "" just as the last row does, but without a call of `read`.
    if (row == table.MemberEnd()) return "";
    read(row->value);
    // The iterator moves on before the comparison: with rows 1, 2 and 3, asking for "1" returns
    // "2" and asking for "3" returns "".
    return ++row == table.MemberEnd() ? "" : idOf(row->value);
}

std::string StaticInfo::loadGroupBaseInfos(const std::string& path, const std::string& startId, const RowFilter& accept,
                                           const Value& argument, const RowReader& read) {
    const rapidjson::Document table = readTable(path);
    // An unknown `startId` gives `MemberEnd()`, so the loop is skipped and the result is "".
    auto row = startId.empty() ? table.MemberBegin() : table.FindMember(startId.c_str());
    for (; row != table.MemberEnd(); ++row) {
        // The refused row has not been read, so its id can serve as the `startId` of the next
        // group.
        if (!accept(row->value, argument)) return idOf(row->value);
        read(row->value);
    }
    return "";
}

bool StaticInfo::loadStringsInfoToGroup(std::string_view cell, const PieceReader& read) {
    return readPieces(cell, kGroupSeparator, read);
}

bool StaticInfo::loadStringsInfoToSubGroup(std::string_view cell, const PieceReader& read) {
    return readPieces(cell, kItemSeparator, read);
}

bool StaticInfo::loadStringsInfoToInt(std::string_view cell, std::initializer_list<int*> outputs) {
    return readInto(cell, outputs);
}

bool StaticInfo::loadStringsInfoToFloat(std::string_view cell, std::initializer_list<float*> outputs) {
    return readInto(cell, outputs);
}

bool StaticInfo::loadStringsInfoToShort(std::string_view cell, std::initializer_list<int16_t*> outputs) {
    return readInto(cell, outputs);
}

void StaticInfo::loadStringInfoToIntVector(std::string_view cell, std::vector<int>* out) {
    collect(cell, *out);
}

bool StaticInfo::loadStringInfoToShortVector(std::string_view cell, std::vector<int16_t>* out) {
    return collect(cell, *out);
}

void StaticInfo::loadStringInfoToIntSet(std::string_view cell, std::set<int>* out) {
    collect(cell, *out);
}

void StaticInfo::loadStringInfoToShortSet(std::string_view cell, std::set<int16_t>* out) {
    collect(cell, *out);
}

bool StaticInfo::loadSingleGroupData(const VeltoValueMap& cell, ValueVector* out) {
    const std::string text = cell.asString();
    if (isEmpty(text)) return false;
    *out = itemsOf(text);
    return true;
}

bool StaticInfo::loadMultiGroupData(const VeltoValueMap& cell,
                                    const std::function<void(int index, const ValueVector& items)>& read) {
    const std::string text = cell.asString();
    int index = 0;
    // The index counts the groups that remain after empty ones are dropped: "1|2;;3|4" gives 0 and
    // 1.
    for (const std::string& group : piecesOf(text, kGroupSeparator)) read(index++, itemsOf(group));
    return !isEmpty(text);
}

Color3B StaticInfo::getColorFromHexString(const std::string& text) {
    // Seven characters, as in "#FF0000", also give white.
    return text.size() == 6 ? DataCoder::fastConvertStringToColor3B(text.c_str()) : Color3B{255, 255, 255};
}
