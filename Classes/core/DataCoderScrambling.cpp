// The character substitutions behind every stored format. The tables come from assets/substitutions.json.

#include <algorithm>
#include <numeric>

#include "core/DataCoder.h"
#include "generated/Substitutions.h"

namespace {

using Table = std::array<uint8_t, 256>;

/// `images` permutes its domain, so sorting it gives the domain.
template <size_t N>
consteval Table makeTable(const uint8_t (&images)[N]) {
    std::array<uint8_t, N> domain = std::to_array(images);
    std::ranges::sort(domain);
    if (std::ranges::adjacent_find(domain) != domain.end()) throw "a substitution table holds a value twice";
    Table table{};
    std::iota(table.begin(), table.end(), 0);
    for (size_t i = 0; i < N; ++i) table[domain[i]] = images[i];
    return table;
}

consteval Table inverse(const Table& table) {
    Table result{};
    for (size_t i = 0; i < table.size(); ++i) result[table[i]] = static_cast<uint8_t>(i);
    return result;
}

int passesAt(size_t position) {
    int passes = 1;
    for (size_t divisor = 6; position % divisor != 0; --divisor) ++passes;
    return passes;
}

char substitute(char c, const Table& table, int passes = 1) {
    auto byte = static_cast<uint8_t>(c);
    while (passes-- > 0) byte = table[byte];
    return static_cast<char>(byte);
}

std::string substituteOnce(std::string text, const Table& table) {
    for (char& c : text) c = substitute(c, table);
    return text;
}

enum class LineFeeds { Counted, Skipped };

std::string substituteByPosition(std::string text, const Table& table, LineFeeds lineFeeds = LineFeeds::Counted) {
    size_t position = 0;
    for (char& c : text) {
        if (c != '\n' || lineFeeds == LineFeeds::Counted) c = substitute(c, table, passesAt(position++));
    }
    return text;
}

}  // namespace

const Table DataCoder::m_stringEncodeKey = makeTable(substitutions::text);
const Table DataCoder::m_stringDecodeKey = inverse(makeTable(substitutions::text));
const Table DataCoder::m_binEncodeKey = makeTable(substitutions::binary);
const Table DataCoder::m_binDecodeKey = inverse(makeTable(substitutions::binary));
const Table DataCoder::m_fileNameEncodeKey = makeTable(substitutions::name);
const Table DataCoder::m_fileNameDecodeKey = inverse(makeTable(substitutions::name));
const Table DataCoder::m_numEncodeKey = makeTable(substitutions::digits);
const Table DataCoder::m_numDecodeKey = inverse(makeTable(substitutions::digits));
const Table DataCoder::m_stringEncodeKeyHttp = makeTable(substitutions::http);
const Table DataCoder::m_stringDecodeKeyHttp = inverse(makeTable(substitutions::http));

char DataCoder::encodeChar(char c) {
    return substitute(c, m_stringEncodeKey);
}

char DataCoder::decodeChar(char c) {
    return substitute(c, m_stringDecodeKey);
}

char DataCoder::encodeCharForHttp(char c) {
    return substitute(c, m_stringEncodeKeyHttp);
}

char DataCoder::decodeCharForHttp(char c) {
    return substitute(c, m_stringDecodeKeyHttp);
}

char DataCoder::deepEncodeChar(char c, size_t position) {
    return substitute(c, m_stringEncodeKey, passesAt(position));
}

std::string DataCoder::encodeFileName(std::string key) {
    return substituteOnce(std::move(key), m_fileNameEncodeKey);
}

std::string DataCoder::decodeFileName(std::string name) {
    return substituteOnce(std::move(name), m_fileNameDecodeKey);
}

std::string DataCoder::encodeString(std::string text) {
    return substituteOnce(std::move(text), m_stringEncodeKey);
}

std::string DataCoder::decodeString(std::string text) {
    return substituteOnce(std::move(text), m_stringDecodeKey);
}

std::string DataCoder::encodeNumString(std::string text) {
    return substituteOnce(std::move(text), m_numEncodeKey);
}

std::string DataCoder::decodeNumString(std::string text) {
    return substituteOnce(std::move(text), m_numDecodeKey);
}

std::string DataCoder::deepEncodeString(std::string text) {
    return substituteByPosition(std::move(text), m_stringEncodeKey);
}

std::string DataCoder::deepDecodeString(std::string text) {
    return substituteByPosition(std::move(text), m_stringDecodeKey);
}

std::string DataCoder::encodeAssetString(std::string text) {
    return substituteByPosition(std::move(text), m_stringEncodeKey, LineFeeds::Skipped);
}

std::string DataCoder::decodeAssetString(std::string text) {
    return substituteByPosition(std::move(text), m_stringDecodeKey, LineFeeds::Skipped);
}

std::string DataCoder::deepEncodeStringForHttp(std::string text) {
    return substituteByPosition(std::move(text), m_stringEncodeKeyHttp);
}

std::string DataCoder::deepDecodeStringForHttp(std::string text) {
    return substituteByPosition(std::move(text), m_stringDecodeKeyHttp);
}
