/*
 * Reads the services' tables row by row, and their cells as text.
 */
#include "services/ServiceTables.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"

namespace services {

void forEachTableRow(const std::string& path, const RowReader& read) {
    rapidjson::Document table;
    if (DataCoder::readJsonDocFromEncodeFile(path, table, true, true)) {
        VeltoValueMap(table).forEach(read);
    }
}

std::string textCell(const VeltoValueMap& cell) {
    std::string text = cell.asString();
    // Only a lone "-" counts as empty; "-5" comes back unchanged.
    return text == "-" ? "" : text;
}

}  // namespace services
