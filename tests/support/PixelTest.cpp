/*
 * Gives pixel tests a view that draws offscreen and helpers that read the result. A point in
 * design pixels goes to a freshly drawn image and from there to one pixel, and colours are matched
 * within a small tolerance.
 */
#include "support/PixelTest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/views/OffscreenView.h"

View* PixelTest::createView() {
    std::string failure;
    View* offscreen = OffscreenView::create(kScreen, &failure);
    // Without a view no test can run, so the reason is thrown instead of a null being returned.
    if (!offscreen) throw std::runtime_error(failure);
    return offscreen;
}

Image PixelTest::screenshot() {
    return static_cast<GraphicsView*>(view())->screenshot();
}

Color3B PixelTest::colorAt(float x, float y) {
    return ::colorAt(screenshot(), x, y);
}

Color3B colorAt(const Image& image, float x, float y) {
    // Image rows count from the top, so y is flipped: at height 100, y 0 reads row 99.
    return image.getPixel(static_cast<int>(x), image.getHeight() - 1 - static_cast<int>(y)).rgb();
}

Rect boundsOf(const Image& image, Color3B color) {
    // The box starts inside out, so without a match left is not below right and the result is
    // empty.
    int left = image.getWidth(), right = 0, bottom = image.getHeight(), top = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            if (!isCloseColor(colorAt(image, x, y), color)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            top = y + 1;
        }
    }
    return left < right ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

bool isCloseColor(Color3B a, Color3B b) {
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

void PrintTo(Color3B color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}
