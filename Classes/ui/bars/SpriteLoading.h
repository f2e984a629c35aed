#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"

/// A progress picture: a front frame revealed from one side, between an optional back frame and an optional light.
/// It has the size of the front frame, and draws only through its children.
class SpriteLoading : public Sprite {
public:
    /// The way in which the revealed part grows.
    enum class Direction : std::uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

    static SpriteLoading* create();
    /// Either frame may be null, and either name empty or unknown.
    static SpriteLoading* create(SpriteFrame* front, SpriteFrame* back);
    static SpriteLoading* create(const std::string& frontName, const std::string& backName);

    bool init() override;
    void update(float dt) override;

    /// Shows nothing of the new frame until the percentage next changes.
    void setFrontSpriteFrame(SpriteFrame* frame);
    /// Null removes the sprite.
    void setBackSpriteFrame(SpriteFrame* frame);
    void setLightSpriteFrame(SpriteFrame* frame);
    Sprite* getFrontSprite() const { return frontSprite; }
    Sprite* getBackSprite() const { return backSprite; }
    Sprite* getLightSprite() const { return lightSprite; }

    /// Moves there at `percentPerSecond`, or at once when that is 0. Asking for the present target changes nothing.
    void setPercentage(float percentage, float percentPerSecond = 0);
    /// Adds to the target, not to what is shown.
    void gainPercentage(float delta, float percentPerSecond = 0) { setPercentage(target + delta, percentPerSecond); }
    float getPercentage() const { return target; }

    void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }

private:
    void _replaceSprite(Sprite*& sprite, SpriteFrame* frame, int zOrder);
    void _changePercentage(float percentage);
    void _setSpriteRect(const Rect& part);

    Sprite* frontSprite = nullptr;
    Sprite* backSprite = nullptr;
    Sprite* lightSprite = nullptr;
    RefPtr<SpriteFrame> frontFrame;  // a copy of our own, cut down to the revealed part
    Rect wholeRect;                  // its rectangle and offset at 100 percent
    Vec2 wholeOffset;

    Direction direction = Direction::Right;
    float target = 0;
    float shown = 0;
    float speed = 0;
};
