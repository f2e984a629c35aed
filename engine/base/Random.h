#pragma once

#include <cstdint>
#include <utility>

/// The one random generator; main thread only. The same seed gives the same numbers on every machine.
namespace Random {

void seed(uint32_t seed);
/// 0 to 2^31 - 1, for use with `%`.
int next();
/// Both ends included; `low` when the range is empty.
int between(int low, int high);
float between(float low, float high);
/// 0 to 1.
float unit();
/// -1 to 1.
float signedUnit();

template <typename Container>
void shuffle(Container& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
}

/// `count` different items, or all of them when there are fewer, in random order.
template <typename Container>
Container pick(Container items, int count) {
    shuffle(items);
    if (count < static_cast<int>(items.size())) items.resize(count > 0 ? count : 0);
    return items;
}

}  // namespace Random
