#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class Animation;
class SpriteFrame;

/// Changes a node over time. When it starts, `prepare` reads the node's present values and returns the function that
/// shows each moment; the timed actions below are all made so.
class Tween : public Cloneable<Tween> {
public:
    using Step = std::function<void(float progress)>;
    using Prepare = std::function<Step(Node* target)>;

    static Tween* create(float duration, Prepare prepare);
    Tween(float duration, Prepare prepare) : Cloneable(duration), prepare(std::move(prepare)) {}

    void update(float progress) override;

private:
    void begin() override;

    Prepare prepare;
    std::shared_ptr<Step> show;  // shared, so that it survives a callback that starts the action anew
};

struct DelayTime {
    static ActionInterval* create(float duration);
};
/// Hands a number going from `from` to `to` to a function.
struct ActionFloat {
    static ActionInterval* create(float duration, float from, float to, std::function<void(float)> callback);
};

// Moves, jumps and curves add up: whatever else moves the node meanwhile shifts their path.

struct MoveTo {
    static ActionInterval* create(float duration, Vec2 position);
};
struct MoveBy {
    static ActionInterval* create(float duration, Vec2 delta);
};
struct JumpTo {
    static ActionInterval* create(float duration, Vec2 position, float height, int jumps);
};
struct JumpBy {
    static ActionInterval* create(float duration, Vec2 delta, float height, int jumps);
};
struct BezierTo {
    static ActionInterval* create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
};
/// All three points are relative to the start.
struct BezierBy {
    static ActionInterval* create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
};

struct ScaleTo {
    static ActionInterval* create(float duration, float scale);
    static ActionInterval* create(float duration, float scaleX, float scaleY);
};
/// Multiplies the scale.
struct ScaleBy {
    static ActionInterval* create(float duration, float factor);
    static ActionInterval* create(float duration, float factorX, float factorY);
};
/// A single angle is reached the short way round.
struct RotateTo {
    static ActionInterval* create(float duration, float degrees);
    static ActionInterval* create(float duration, Vec3 degrees);
};
struct RotateBy {
    static ActionInterval* create(float duration, float degrees);
    static ActionInterval* create(float duration, Vec3 degrees);
};
struct SkewTo {
    static ActionInterval* create(float duration, float degreesX, float degreesY);
};
struct SkewBy {
    static ActionInterval* create(float duration, float degreesX, float degreesY);
};

struct FadeTo {
    static ActionInterval* create(float duration, uint8_t opacity);
};
struct FadeIn {
    static ActionInterval* create(float duration);
};
struct FadeOut {
    static ActionInterval* create(float duration);
};
struct TintTo {
    static ActionInterval* create(float duration, Color3B color);
};
/// The channels wrap at 8 bits.
struct TintBy {
    static ActionInterval* create(float duration, int red, int green, int blue);
};

/// Hides and shows the node so many times, and leaves it as it was.
class Blink : public Cloneable<Blink> {
public:
    static Blink* create(float duration, int blinks);
    Blink(float duration, int blinks) : Cloneable(duration), blinks(blinks) {}

    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    int blinks;
    bool wasVisible = true;
};

/// Plays a frame animation on a sprite.
class Animate : public Cloneable<Animate> {
public:
    /// Null for a null animation.
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return animation; }
    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    RefPtr<Animation> animation;
    RefPtr<SpriteFrame> originalFrame;
    int shownIndex = -1;
};
