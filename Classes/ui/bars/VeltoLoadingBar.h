#pragma once

#include <string>

#include "engine/widgets/LoadingBar.h"

/// A loading bar whose shown percent can run toward a target at a steady rate.
class VeltoLoadingBar : public LoadingBar {
public:
    /// A bar without a picture.
    static VeltoLoadingBar* create();
    static VeltoLoadingBar* createWithSpriteFrameName(const std::string& name);
    static VeltoLoadingBar* createWithFileName(const std::string& name);

    bool init() override;
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFileName(const std::string& name);

    /// Shows it at once, and stops a change.
    virtual void setPercent(float value);
    virtual void setPercentInRate(float value, float ratePerSecond);
    /// The target.
    virtual float getPercent() const { return target; }
    virtual float getPercentShown() const { return LoadingBar::getPercent(); }
    bool isInChangeRate() const { return changing; }

protected:
    virtual void _updateChangeRate(float dt);

private:
    float target = 0;
    float rate = 200;  // percent per second
    bool changing = false;
};
