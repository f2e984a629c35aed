/*
 * Computes the pictures and positions that both contenders draw, purely from their arguments, so
 * that each gets identical input.
 */
#include "SpriteLoad.h"

#include <algorithm>

Image SpriteLoad::spritePicture() {
    constexpr float kRadius = kSpriteSide / 2.f;
    Image image(kSpriteSide, kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // Distance from the pixel's centre to the rim, negative outside. Two pixels inside
            // gives alpha 120, and from about 3.7 it stays at 220.
            const float inside = kRadius - Vec2(x + 0.5f, y + 0.5f).distance({kRadius, kRadius});
            image.setPixel(x, y, Color4B({255, 194, 51}, static_cast<uint8_t>(std::clamp(inside * 60, 0.f, 220.f))));
        }
    }
    image.premultiply();
    return image;
}

Image SpriteLoad::layerPicture() {
    Image image(kScreen.width, kScreen.height);
    for (int y = 0; y < image.getHeight(); ++y) {
        const auto blue = static_cast<uint8_t>(255 * y / image.getHeight());
        for (int x = 0; x < image.getWidth(); ++x) image.setPixel(x, y, {86, 70, blue, 160});
    }
    image.premultiply();
    return image;
}

Vec2 SpriteLoad::spritePosition(int sprite, int frame) {
    // Steps of irrational size spread the sprites evenly.
    const auto wrapped = [](double value) { return static_cast<float>(value - std::floor(value)); };
    // Sprite 2 in frame 0 has 1.5098 across, which wraps to 0.5098 and lands near x = 326.
    return kScreen.at({wrapped(sprite * 0.7548776662 + frame * 0.002), wrapped(sprite * 0.5698402910 + frame * 0.003)});
}
