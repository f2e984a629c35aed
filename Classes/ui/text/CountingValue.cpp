/*
 * Moves a shown integer toward its target by a scheduled step that ends itself on arrival; a new
 * target during the run just redirects it.
 */
#include "ui/text/CountingValue.h"

#include <cstdint>

#include "engine/scene/Node.h"

namespace {
constexpr const char* kCountStep = "changeIntValue";
}

void CountingValue::countTo(int value) {
    target = value;
    if (!node.isScheduled(kCountStep)) node.schedule([this](float) { _changeIntValue(); }, kCountStep);
}

void CountingValue::stop() {
    node.unschedule(kCountStep);
}

void CountingValue::_changeIntValue() {
    // The difference of two ints can overflow an int. From 0 to 100 at speed 5, the first steps
    // are 100 / 5 + 1 = 21 and 79 / 5 + 1 = 16.
    const std::int64_t left = std::int64_t{target} - shown;
    // At speed 1 the extra one would overshoot for ever.
    shown = left == 0 || speed == 1 ? target : static_cast<int>(shown + left / speed + (left > 0 ? 1 : -1));
    if (shown == target) stop();
    show();
}
