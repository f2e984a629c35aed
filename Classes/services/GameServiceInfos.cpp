/*
 * Decides whether a value earns an achievement, using the comparison its table row asks for.
 */
#include "services/GameServiceInfos.h"

bool GameServiceAchievementsInfo::isMetBy(float value) const {
    if (needValue == 0) {
        return true;
    }
    switch (needCompare) {
        case Compare::GreaterOrEqual:
            return value >= needValue;
        case Compare::LessOrEqual:
            return value <= needValue;
        case Compare::Greater:
            return value > needValue;
        case Compare::Less:
            return value < needValue;
        // Exact float equality, so this suits whole numbers better than computed fractions.
        case Compare::Equal:
            return value == needValue;
    }
    return false;
}
