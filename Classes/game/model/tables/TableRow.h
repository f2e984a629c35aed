#pragma once

#include <functional>
#include <string>

class VeltoValueMap;

/// The cells of one row of a game table. A missing cell is empty, and so 0.
class TableRow {
public:
    /// Reads every row of a table in document order.
    static void forEach(const std::string& path, const std::function<void(const TableRow&)>& read);

    explicit TableRow(const VeltoValueMap& cells) : cells(cells) {}

    int number(const char* name) const;
    /// Cut to `longest` bytes, between two characters.
    std::string text(const char* name, size_t longest = std::string::npos) const;
    /// The text whose id is in the cell.
    std::string localised(const char* name, size_t longest = std::string::npos) const;

private:
    const VeltoValueMap& cells;
};
