/*
 * Bends the progress of an inner action along a curve. The ease takes over the inner action's
 * length, starts and stops it along with itself, and calls its update directly, so the inner clock
 * is not used. The curve function is stateless and can be called without an action.
 */
#include "engine/actions/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/base/Geometry.h"

namespace {

/// The in-out form of a curve: itself for the first half, mirrored for the second.
template <typename In>
float inThenOut(float t, In in) {
    // With the square as the curve, 0.25 gives 0.125 and 0.75 gives 0.875, so the halves meet at
    // 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A sine whose swing grows from about 0.001 at 0 to 1 at 1. The shift by a quarter period puts the
// end on a peak, so the result there is 1.
float elasticIn(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

}  // namespace

Ease* Ease::create(Curve curve, FiniteTimeAction* action, float parameter) {
    return action ? makeRef<Ease>(curve, action, parameter) : nullptr;
}

Ease::Ease(Curve curve, FiniteTimeAction* action, float parameter)
    : Cloneable(action->getDuration()), inner(action), curve(curve), parameter(parameter) {}

float Ease::apply(Curve curve, float t, float parameter) {
    // Outside the range, where an outer ease has overshot, the motion just carries on.
    if (t <= 0 || t >= 1) return t;
    // Written as a negation so that NaN is caught as well as 0 and negative values. The parameter
    // is a divisor further down.
    if (!(parameter > 0)) parameter = 1;
    switch (curve) {
        case Curve::BackIn:
            return glm::backEaseIn(t);
        case Curve::BackOut:
            return glm::backEaseOut(t);
        case Curve::BackInOut:
            return glm::backEaseInOut(t);
        case Curve::SineIn:
            return glm::sineEaseIn(t);
        case Curve::SineOut:
            return glm::sineEaseOut(t);
        case Curve::SineInOut:
            return glm::sineEaseInOut(t);
        case Curve::BounceIn:
            return glm::bounceEaseIn(t);
        case Curve::BounceOut:
            return glm::bounceEaseOut(t);
        case Curve::BounceInOut:
            return inThenOut(t, [](float x) { return glm::bounceEaseIn(x); });
        case Curve::QuadraticIn:
            return glm::quadraticEaseIn(t);
        case Curve::QuadraticOut:
            return glm::quadraticEaseOut(t);
        case Curve::QuadraticInOut:
            return glm::quadraticEaseInOut(t);
        case Curve::ElasticIn:
            return elasticIn(t, parameter);
        case Curve::ElasticOut:
            return 1 - elasticIn(1 - t, parameter);
        case Curve::ElasticInOut:
            return inThenOut(t, [=](float x) { return elasticIn(x, parameter); });
        case Curve::RateIn:
            return std::pow(t, parameter);
        case Curve::RateOut:
            // At rate 2, a progress of 0.25 becomes 0.5 here and 0.0625 in RateIn.
            return std::pow(t, 1 / parameter);
        case Curve::RateInOut:
            return inThenOut(t, [=](float x) { return std::pow(x, parameter); });
        case Curve::ExponentialIn:
            return glm::exponentialEaseIn(t);
        case Curve::ExponentialOut:
            return glm::exponentialEaseOut(t);
        case Curve::ExponentialInOut:
            return glm::exponentialEaseInOut(t);
    }
    return t;
}

void Ease::begin() {
    inner->start(target);
}

void Ease::onStop() {
    inner->stop();
}

void Ease::update(float progress) {
    // Back and elastic curves leave the range from 0 to 1 on the way, so the inner update has to
    // cope with that.
    inner->update(apply(curve, progress, parameter));
}
