#pragma once

/// How a scroll view moves. Distances are in the view's points, speeds in points per second.
struct ScrollContainerMoveConfig {
    bool limitInertiaToOverscroll = false;  ///< inertia slows inside the overscroll band and stops at its end
    float overscrollX = 100;                ///< how far a drag may pull the content past its limits
    float overscrollY = 100;
    float bounceBackDuration = 0.3f;
    float inertiaDecay = 0.965f;     ///< share of the speed kept each frame
    float outOfPlaceDamping = 0.5f;  ///< a further share, each frame outside the limits
    float inertiaStopSpeed = 10;
    float dragResistance = 0.5f;  ///< share of the finger's movement that pulls further past a limit
};

/// How a scroll view zooms. A pinch may pass the resting limits as far as the overflow ones, and then bounces back.
struct ScrollContainerScaleConfig {
    float maxScale = 1;
    float maxScaleOverflow = 1.1f;
    float bounceTimeToMax = 0.15f;
    float minScale = 0.6f;
    float minScaleOverflow = 0.55f;
    float bounceTimeToMin = 0.15f;
    float pinchSpeed = 0.2f;           ///< scale change for 100 points of finger distance
    float overflowPinchFactor = 0.2f;  ///< share of a pinch that pushes further past a resting limit
};
