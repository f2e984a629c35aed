/*
 * Copies a format one character at a time, putting values in place of the placeholders; surplus
 * values are ignored.
 */
#include "ui/text/LabelFormat.h"

std::string label_format::fill(std::string_view format, std::initializer_list<std::string> values) {
    std::string text;
    auto nextValue = values.begin();
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            text += format[at];
            continue;
        }
        // Only one character after '%' is examined: "%5d" keeps the pair "%5" and then copies a
        // plain "d".
        if (++at == format.size()) break;
        const char kind = format[at];
        if ((kind == 'd' || kind == 's' || kind == 'f') && nextValue != values.end()) {
            text += *nextValue++;
        } else {
            text += {'%', kind};
        }
    }
    return text;
}
