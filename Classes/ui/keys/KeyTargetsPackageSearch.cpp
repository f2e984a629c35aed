#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ui/keys/KeyTargetsPackage.h"

namespace {

using Direction = KeyTargetsPackage::Direction;

enum class Rule { FirstFound, Axis, LineFirst, Distance };

struct SearchRules {
    Rule sideways = Rule::FirstFound;
    Rule upAndDown = Rule::FirstFound;
    bool keepsLine = false;  // would rather wrap round than leave the row or column
};

/// By search method.
constexpr std::array<SearchRules, 10> kSearchRules{{
    {Rule::Axis, Rule::Axis, false},
    {Rule::LineFirst, Rule::LineFirst, false},
    {Rule::Distance, Rule::Distance, false},
    {Rule::Distance, Rule::LineFirst, false},
    {Rule::LineFirst, Rule::Distance, false},
    {Rule::Axis, Rule::Axis, true},
    {Rule::LineFirst, Rule::LineFirst, true},
    {Rule::Distance, Rule::Distance, true},
    {Rule::Distance, Rule::LineFirst, true},
    {Rule::LineFirst, Rule::Distance, true},
}};

/// A button as seen from the origin, looking in the direction of the move.
struct Candidate {
    KeyTargetsPackageDelegate* button;
    int ahead;  // negative behind the origin
    int aside;  // 0 on the origin's row or column
    float distance;
};

bool isSideways(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

Candidate seenFrom(KeyTargetsPackageDelegate::LogicPosition origin, Direction direction,
                   KeyTargetsPackageDelegate* button) {
    const auto position = button->getLogicPosition();
    int along = position.x - origin.x;
    int across = position.y - origin.y;
    if (!isSideways(direction)) std::swap(along, across);
    if (direction == Direction::Left || direction == Direction::Down) along = -along;
    return {button, along, std::abs(across), position.distancePow(origin)};
}

bool beats(const Candidate& a, const Candidate& b, Rule rule) {
    switch (rule) {
        case Rule::Axis:
            return std::pair(a.aside, a.ahead) < std::pair(b.aside, b.ahead);
        case Rule::LineFirst:
            return std::pair(a.aside != 0, a.distance) < std::pair(b.aside != 0, b.distance);
        case Rule::Distance:
            return a.distance < b.distance;
        case Rule::FirstFound:
            break;
    }
    return false;
}

}  // namespace

KeyTargetsPackageDelegate* KeyTargetsPackage::getNearestButtonWithDirection(Delegate* from, Direction direction) const {
    if (!from) return nullptr;
    const auto method = static_cast<size_t>(searchMethod);
    const SearchRules rules = method < kSearchRules.size() ? kSearchRules[method] : SearchRules{};
    const Rule rule = isSideways(direction) ? rules.sideways : rules.upAndDown;

    std::optional<Candidate> nearest;
    std::optional<Candidate> wrapped;
    for (const Target& target : getMergedTargetsMap()) {
        if (target.delegate == from || target.delegate->isExcludedFromSearch()) continue;
        const Candidate candidate = seenFrom(from->getLogicPosition(), direction, target.delegate);
        if (candidate.ahead > 0) {
            if (!nearest || beats(candidate, *nearest, rule)) nearest = candidate;
        } else if (candidate.ahead < 0 && directionsLooped) {
            // Behind the origin the axis rule favours the far end, which is where a wrap comes out.
            if (!wrapped || beats(candidate, *wrapped, Rule::Axis)) wrapped = candidate;
        }
    }

    if (!nearest) return wrapped ? wrapped->button : from;
    const bool wrapKeepsLine = wrapped && wrapped->aside == 0 && nearest->aside != 0;
    return rules.keepsLine && wrapKeepsLine ? wrapped->button : nearest->button;
}

KeyTargetsPackageDelegate* KeyTargetsPackage::getNearestButtonWithRandomDirection(Delegate* from) const {
    for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        if (Delegate* found = getNearestButtonWithDirection(from, direction); found != from) return found;
    }
    return from;
}
