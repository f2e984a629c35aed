// Conversions between numbers, colours and text; formatting, splitting and replacing.

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/DataCoder.h"
#include "core/LanguageManager.h"

namespace {

int hexDigit(char c) {
    if (c >= 'a') return c - 'a' + 10;
    if (c >= 'A') return c - 'A' + 10;
    return c - '0';
}

template <class Container>
void split(std::string_view text, char separator, Container& out) {
    Container pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.insert(pieces.end(), std::string(text.substr(start, end - start)));
        start = end + 1;
    }
    // Only now, since `text` may be one of the old pieces.
    out = std::move(pieces);
}

std::string shiftLetters(std::string text, char fromA, char toA) {
    for (char& c : text) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return text;
}

}  // namespace

const char* DataCoder::fastConvertIntToString(int value) {
    std::snprintf(conversionBuffer, sizeof conversionBuffer, "%d", value);
    return conversionBuffer;
}

const char* DataCoder::fastConvertFloatToString(float value, int decimals) {
    decimals = std::min<int>(decimals, sizeof conversionBuffer);
    std::snprintf(conversionBuffer, sizeof conversionBuffer, "%.*f", decimals, value);
    return conversionBuffer;
}

const char* DataCoder::fastConvertColor4BToString(const Color4B& color) {
    std::snprintf(conversionBuffer, sizeof conversionBuffer, "%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return conversionBuffer;
}

const char* DataCoder::fastConvertColor3BToString(const Color3B& color) {
    std::snprintf(conversionBuffer, sizeof conversionBuffer, "%02x%02x%02x", color.r, color.g, color.b);
    return conversionBuffer;
}

int DataCoder::fastConvertStringToInt(const char* text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT_MIN, INT_MAX));
}

float DataCoder::fastConvertStringToFloat(const char* text, int decimals) {
    std::string number = text;
    const size_t point = number.find('.');
    if (decimals > 0 && point != std::string::npos) number = number.substr(0, point + 1 + decimals);
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

uint8_t DataCoder::_convertHexStringToChar(const char* pair) {
    return static_cast<uint8_t>(16 * hexDigit(pair[0]) + hexDigit(pair[1]));
}

Color4B DataCoder::fastConvertStringToColor4B(const char* text) {
    const size_t pairs = std::string_view(text).size() / 2;
    const auto channel = [&](size_t i) -> uint8_t { return i < pairs ? _convertHexStringToChar(text + 2 * i) : 0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Color3B DataCoder::fastConvertStringToColor3B(const char* text) {
    const Color4B color = fastConvertStringToColor4B(text);
    return {color.r, color.g, color.b};
}

std::string DataCoder::toUpperCase(std::string text) {
    return shiftLetters(std::move(text), 'a', 'A');
}

std::string DataCoder::toLowerCase(std::string text) {
    return shiftLetters(std::move(text), 'A', 'a');
}

DataCoder::FormatArgument::FormatArgument(double number) : text(fmt::format("{:g}", number)) {}

std::string DataCoder::_formatString(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    const FormatArgument* next = arguments.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
        } else if (++i < format.size()) {
            const char kind = format[i];
            if (kind != 'd' && kind != 's' && kind != 'f') {
                out += {'%', kind};
            } else if (next != arguments.end()) {
                out += (next++)->text;
            }
        }
    }
    return out;
}

void DataCoder::cutStringByFlag(std::string_view text, std::vector<std::string>& out, char separator) {
    split(text, separator, out);
}

void DataCoder::cutStringByFlag(std::string_view text, std::unordered_set<std::string>& out, char separator) {
    split(text, separator, out);
}

std::vector<std::string> DataCoder::cutStringToLines(std::string text) {
    std::ranges::replace(text, '\r', '\n');
    std::vector<std::string> lines;
    split(text, '\n', lines);
    return lines;
}

std::string DataCoder::replaceString(std::string text, std::string pattern, std::string replacement, int count,
                                     bool fromEnd) {
    if (pattern.empty()) return text;
    if (fromEnd) {
        for (std::string* each : {&text, &pattern, &replacement}) std::ranges::reverse(*each);
    }
    size_t at = text.find(pattern);
    for (int done = 0; done != count && at != std::string::npos; ++done) {
        text.replace(at, pattern.size(), replacement);
        at = text.find(pattern, at + replacement.size());
    }
    if (fromEnd) std::ranges::reverse(text);
    return text;
}

std::string DataCoder::getStringByTextID(const std::string& id) {
    return LanguageManager::getInstance()->getStringByTextID(id);
}
