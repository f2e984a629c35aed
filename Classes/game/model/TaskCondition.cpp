/*
 * Keeps the daily counters, compares them with a requirement, and converts them to encoded text
 * and back.
 */
#include "game/model/TaskCondition.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DataCoder.h"

void TaskCondition::clear() {
    active = 0;
    counters = {};
    (*this)[TaskCounter::DayBegun] = 1;
}

int TaskCondition::getNumberFromOffset(int offset) const {
    // Division rounds down, so 12 to 15 all name counter 3, at index 2.
    const int number = offset / kOffsetStep;
    return number >= 1 && number <= std::ssize(counters) ? counters[number - 1] : 0;
}

bool TaskCondition::checkCondition(const TaskCondition& record) const {
    // A counter that the requirement leaves at 0 is met by any record that is not negative there.
    return std::ranges::equal(record.counters, counters, std::greater_equal());
}

std::string TaskCondition::exportToEncodeString() const {
    return DataCoder::deepEncodeString(fmt::format("{}", fmt::join(counters, "|")));
}

void TaskCondition::loadFromEncodeString(const std::string& text) {
    if (!text.empty()) loadFromDecodeString(DataCoder::deepDecodeString(text));
}

void TaskCondition::loadFromDecodeString(const std::string& text) {
    std::vector<std::string> pieces;
    DataCoder::cutStringByFlag(text, pieces, '|');
    // Short text is padded and extra pieces are dropped, so every index below is valid.
    pieces.resize(counters.size());
    active = 0;
    for (int i = 0; i < std::ssize(counters); ++i) {
        counters[i] = DataCoder::fastConvertStringToInt(pieces[i].c_str());
        // Only the first counter other than 0 counts: 0|30|5 gives 8.
        if (active == 0 && counters[i] != 0) active = kOffsetStep * (i + 1);
    }
}
