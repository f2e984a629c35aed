/*
 * Reads a game table row by row and hands out cells as numbers or strings, shortened on request.
 */
#include "game/model/tables/TableRow.h"

#include "core/LanguageManager.h"
#include "core/StaticInfo.h"

namespace {

std::string cut(std::string text, size_t longest) {
    if (text.size() <= longest) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (longest > 0 && continuesCharacter(text[longest])) --longest;
    return text.substr(0, longest);
}

}  // namespace

void TableRow::forEach(const std::string& path, const std::function<void(const TableRow&)>& read) {
    StaticInfo::loadBaseInfo(path, [&](const VeltoValueMap& cells) { read(TableRow(cells)); });
}

int TableRow::number(const char* name) const {
    return cells[name].asInt();
}

std::string TableRow::text(const char* name, size_t longest) const {
    return cut(cells[name].asString(), longest);
}

std::string TableRow::localised(const char* name, size_t longest) const {
    return cut(LanguageManager::getInstance()->getStringByTextID(text(name)), longest);
}
