#pragma once

#include "engine/actions/CompositeActions.h"

enum class Curve {
    BackIn,
    BackOut,
    BackInOut,
    SineIn,
    SineOut,
    SineInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // the parameter is the period
    RateIn,
    RateOut,
    RateInOut,  // the parameter is the rate: t^rate going in, t^(1/rate) going out
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

/// Runs an action along a curve in place of evenly: `Ease::create(Curve::BackOut, ScaleTo::create(0.2f, 1))`.
class Ease : public Cloneable<Ease> {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    /// Null for a null action.
    static Ease* create(Curve curve, FiniteTimeAction* action, float parameter = kDefaultPeriod);
    Ease(Curve curve, FiniteTimeAction* action, float parameter);

    /// Every curve goes from exactly 0 to exactly 1.
    static float apply(Curve curve, float progress, float parameter = kDefaultPeriod);

    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    InnerAction inner;
    Curve curve;
    float parameter;
};
