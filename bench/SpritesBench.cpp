/*
 * Times the same sprites drawn by the engine and by a bare GL loop, in one window and one context.
 * Both read the shared frame counter, so within a turn they draw the same positions. After the
 * timing, one picture from each is compared byte by byte, to show that the two did the same work.
 */
#include "SpritesBench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "BareGlLoop.h"
#include "FrameTimes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/views/WindowView.h"

namespace {

// Frames before this count are timed too, but go into a separate FrameTimes that is never printed.
constexpr int kWarmUpFrames = 20;
constexpr int kMeasuredFrames = 300;
constexpr float kFrameSeconds = 1.f / 60;

std::vector<Sprite*> addSprites(Scene& scene, Image picture, int count) {
    // One texture serves all the sprites of a call, as in the bare loop.
    Texture2D* texture = Texture2D::create(std::move(picture));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        sprites.push_back(Sprite::createWithTexture(texture));
        sprites.back()->setPosition(SpriteLoad::kScreen.centre());
        scene.addChild(sprites.back());
    }
    return sprites;
}

WindowView* openWindow() {
    WindowView::Options options;
    options.title = "Pumletopia: sprites";
    options.frameSize = SpriteLoad::kScreen;
    // Otherwise the swap could wait for the display, and the times would show its refresh rate.
    options.waitForRefresh = false;
    std::string failure;
    WindowView* view = WindowView::create(options, &failure);
    if (!view) fmt::print(stderr, "pumletopia-bench: {}\n", failure);
    return view;
}

/// The largest difference, in any channel of any pixel, between what two functions draw.
int pictureDifference(const std::function<void()>& drawOne, const std::function<void()>& drawOther) {
    const auto pictureOf = [](const std::function<void()>& draw) {
        draw();
        return GlContext::current()->readScreen(SpriteLoad::kScreen.width, SpriteLoad::kScreen.height);
    };
    const Image one = pictureOf(drawOne);
    const Image other = pictureOf(drawOther);
    int largest = 0;
    // Runs over bytes, not pixels, starting from row 0 and going through all the rows as one
    // block.
    for (int i = 0; i < one.getWidth() * one.getHeight() * Image::kBytesPerPixel; ++i) {
        largest = std::max(largest, std::abs(one.getRow(0)[i] - other.getRow(0)[i]));
    }
    return largest;
}

}  // namespace

int runSpritesBench(const SpriteLoad& load) {
    WindowView* view = openWindow();
    if (!view) return 1;
    Director* director = Director::getInstance();
    director->setView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // Layers go in before the sprites, the same order as in the bare loop's buffer, so that the
    // blending agrees.
    addSprites(*scene, SpriteLoad::layerPicture(), load.layers);
    const std::vector<Sprite*> sprites = addSprites(*scene, SpriteLoad::spritePicture(), load.sprites);
    // Its constructor makes GL objects, so the window has to be open already.
    BareGlLoop bareLoop(load);

    int frame = 0;
    const auto drawWithEngine = [&] {
        for (int i = 0; i < load.sprites; ++i) sprites[i]->setPosition(SpriteLoad::spritePosition(i, frame));
        director->runFrame(kFrameSeconds);
    };
    const auto drawBare = [&] { bareLoop.drawFrame(frame); };
    const auto presented = [view](auto draw) {
        return [=] {
            draw();
            view->swapBuffers();
            // GL calls may return before the work is done. Waiting here puts the drawing itself
            // inside the measured time.
            glFinish();
        };
    };

    // Taking turns gives both the same share of whatever else the machine is doing.
    FrameTimes warmUp, engineTimes, bareTimes;
    for (; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        // Outside both measurements, so handling events counts for neither side.
        view->pollEvents();
        (frame < kWarmUpFrames ? warmUp : engineTimes).measure(presented(drawWithEngine));
        (frame < kWarmUpFrames ? warmUp : bareTimes).measure(presented(drawBare));
    }

    fmt::print("{} sprites over {} layers in {} draw calls, on {}\n", load.sprites, load.layers,
               director->getRenderer().getDrawCalls(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The loop left frame at 320, and both functions draw that frame. They are passed without
    // presented, so no swap comes between drawing and reading back.
    fmt::print("the two pictures differ by at most {} of 255\n", pictureDifference(drawWithEngine, drawBare));
    fmt::print("bare GL loop: {:.3f} ms; the engine takes {:.2f} times that\n", bareTimes.median(),
               engineTimes.median() / bareTimes.median());
    fmt::print("{:.3f}\n", engineTimes.median());
    return 0;
}
