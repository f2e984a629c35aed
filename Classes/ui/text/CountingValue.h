#pragma once

#include <algorithm>
#include <functional>

class Node;

/// An integer on display that runs toward a target, a step each frame: quickly at first, by ones at the end.
class CountingValue {
public:
    /// The steps run on `node`'s schedule, and `show` follows each of them.
    CountingValue(Node& node, std::function<void()> show) : node(node), show(std::move(show)) {}

    int getShown() const { return shown; }
    int getTarget() const { return target; }
    /// Each step covers the `divisor`-th part of what is left, and one more.
    void setSpeed(int divisor) { speed = std::max(divisor, 1); }

    void jumpTo(int value) { shown = target = value; }
    void countTo(int value);
    void stop();

private:
    void _changeIntValue();

    Node& node;
    std::function<void()> show;
    int shown = 0;
    int target = 0;
    int speed = 5;
};
