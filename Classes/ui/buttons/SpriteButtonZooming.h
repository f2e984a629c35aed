#pragma once

#include "ui/buttons/SpriteButton.h"

/// A button that breathes while idle: to `scale` in `time`, back to 1 in `time`, then a rest of `delay`.
class SpriteButtonZooming : public SpriteButton {
public:
    static SpriteButtonZooming* create(const std::string& frameName, float scale, float time, float delay);
    using SpriteButton::init;
    virtual bool init(float scale, float time, float delay);

    /// Changes the breathing, and restarts it when the button is idle.
    void setScaleEffect(float scale, float time, float delay);
    /// The next return to normal does not start the breathing.
    void eraseNormalScaleOnce() { skipBreathingOnce = true; }

    void switchToPress() override;
    void switchToNormal() override;
    void switchToDisabled() override;

private:
    void _startBreathing();
    void _stopScaling();

    bool skipBreathingOnce = false;
    float zoomScale = 1;
    float zoomTime = 0;
    float zoomDelay = 0;
};
