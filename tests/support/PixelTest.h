#pragma once

#include "engine/render/Image.h"
#include "support/EngineTest.h"

/// An `EngineTest` on a view that is really drawn on.
class PixelTest : public EngineTest {
protected:
    View* createView() override;

    /// The scene as it stands now.
    Image screenshot();
    /// The colour on the screen at a point in design pixels. Each call draws the scene.
    Color3B colorAt(float x, float y);
};

/// The colour at a point of a picture, y up.
Color3B colorAt(const Image& image, float x, float y);
/// The box, y up, around all the pixels that are close to `color`; empty when there are none.
Rect boundsOf(const Image& image, Color3B color);

/// Allows for the rounding of blending and filtering.
bool isCloseColor(Color3B a, Color3B b);

MATCHER_P(IsColor, expected, "") {
    return isCloseColor(arg, expected);
}

void PrintTo(Color3B color, std::ostream* out);
