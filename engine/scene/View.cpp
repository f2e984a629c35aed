/*
 * Maps between the surface and the design area, and passes input on to the director's event
 * dispatcher. The viewport is worked out anew from the current sizes at each call, so a new
 * surface size takes effect at once. The input functions forward locations unchanged; a derived
 * view converts them with `surfaceToDesign` first.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

using TouchPhase = EventDispatcher::TouchPhase;

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

/// The largest rectangle of this shape in the middle of `area`.
Rect fitInside(Size shape, const Rect& area) {
    // The smaller ratio lets both sides fit: a 4 by 3 shape in 1920 by 1080 is scaled by 360 to
    // 1440 by 1080, which leaves 240 on the left and right.
    const Size fitted = shape * std::min(area.size.width / shape.width, area.size.height / shape.height);
    return {area.origin + (area.size - fitted).centre(), fitted};
}

}  // namespace

View* View::create(Size frameSize) {
    return makeRef<View>(frameSize);
}

View::View(Size frameSize) : frameSize(frameSize), surfaceSize(frameSize), designSize(frameSize) {}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy fit) {
    policy = fit;
    // The given height is ignored here: a frame of 1080 by 1920 with a width of 720 gives 1280. A
    // fraction is rounded up.
    if (policy == ResolutionPolicy::FixedWidth) height = std::ceil(frameSize.height * width / frameSize.width);
    designSize = {width, height};
}

Rect View::getViewport() const {
    const Rect frame = fitInside(frameSize, {{}, surfaceSize});
    // Only `ShowAll` needs a second fit, for its bars; the other policies fill the whole frame.
    return policy == ResolutionPolicy::ShowAll ? fitInside(designSize, frame) : frame;
}

Vec2 View::surfaceToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Flips y before taking off the origin, because the viewport is measured with y up. A pixel on
    // a bar gives a share below 0 or above 1.
    const Vec2 inViewport = Vec2(pixel.x, surfaceSize.height - pixel.y) - viewport.origin;
    return designSize.at({inViewport.x / viewport.size.width, inViewport.y / viewport.size.height});
}

void View::waitEvents() {
    // Nothing wakes this early, so new input may wait up to about 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void View::touchBegan(int id, Vec2 location) {
    dispatcher()->dispatchTouch(TouchPhase::Began, id, location);
}

void View::touchMoved(int id, Vec2 location) {
    dispatcher()->dispatchTouch(TouchPhase::Moved, id, location);
}

void View::touchEnded(int id, Vec2 location) {
    dispatcher()->dispatchTouch(TouchPhase::Ended, id, location);
}

void View::touchCancelled(int id, Vec2 location) {
    dispatcher()->dispatchTouch(TouchPhase::Cancelled, id, location);
}

void View::keyPressed(KeyCode key) {
    dispatcher()->dispatchKey(key, true);
}

void View::keyReleased(KeyCode key) {
    dispatcher()->dispatchKey(key, false);
}

void View::wheelScrolled(Vec2 location, Vec2 scroll) {
    dispatcher()->dispatchWheel(location, scroll);
}

void View::textTyped(const std::string& utf8) {
    dispatcher()->dispatchText(utf8);
}
