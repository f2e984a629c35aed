#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"

/// How the design size is fitted to the frame.
enum class ResolutionPolicy {
    ShowAll,     // one scale for both axes, with bars at the sides
    FixedWidth,  // the design height follows the frame's shape
    ExactFit,    // stretched
};

/// The screen that the game sees, and the way in for input. This base has no graphics; a window or an off-screen
/// buffer derives from it. The frame is the device's screen and never changes; the surface is what is really drawn
/// on, and when a window is resized the frame is scaled and centred in it.
class View : public Ref {
public:
    static View* create(Size frameSize);
    explicit View(Size frameSize);

    Size getFrameSize() const { return frameSize; }
    Size getSurfaceSize() const { return surfaceSize; }
    void setSurfaceSize(Size size) { surfaceSize = size; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize; }
    /// Where the design area lies on the surface, in its pixels, y up.
    Rect getViewport() const;
    /// From surface pixels, y down, to design pixels, y up.
    Vec2 surfaceToDesign(Vec2 pixel) const;

    virtual bool hasGraphics() const { return false; }
    /// Hands waiting input to the functions below, and life-cycle changes to the `Application`.
    virtual void pollEvents() {}
    /// Sleeps until there is something for `pollEvents`, or for a short while.
    virtual void waitEvents();
    virtual void swapBuffers() {}
    /// Whether typed text is wanted, which on a phone shows the keyboard.
    virtual void setTextInputActive(bool) {}

    // Input, in design pixels

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    /// `scroll.y` is positive when the wheel is rolled towards the player.
    void wheelScrolled(Vec2 location, Vec2 scroll);
    void textTyped(const std::string& utf8);

private:
    Size frameSize;
    Size surfaceSize;
    Size designSize;
    ResolutionPolicy policy = ResolutionPolicy::ShowAll;
};
