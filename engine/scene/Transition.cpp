/*
 * Plays a change of scenes as a scene of its own. The two scenes are not added as children, so
 * `onEnter`, `onExit` and `visit` pass each call on to them by hand. A timed action calls `show`
 * with the progress, then has the director replace the transition with the incoming scene.
 * `setOutgoingScene` has to come before `onEnter`.
 */
#include "engine/scene/Transition.h"

#include <cfloat>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"

TransitionScene::TransitionScene(float duration, Scene* incoming) : incoming(incoming), duration(duration) {}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setInputEnabled(false);
    if (outgoing) outgoing->onExitTransitionDidStart();
    // Arranged before `onEnter`, so that the incoming scene is in its starting place when it
    // enters.
    show(0);
    incoming->onEnter();
    runAction(Sequence::create(ActionFloat::create(duration, 0, 1, [this](float progress) { show(progress); }),
                               CallFunc::create([this] { Director::getInstance()->replaceScene(incoming); })));
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Stays ahead of the early return, since input was switched off even when there is no outgoing
    // scene.
    getEventDispatcher()->setInputEnabled(true);
    if (!outgoing) return;
    outgoing->onExit();
    outgoing->cleanup();
    outgoing = nullptr;
}

void TransitionScene::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (outgoing) outgoing->visit(renderer, parentToWorld);
    incoming->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

TransitionMoveInRight* TransitionMoveInRight::create(float duration, Scene* incoming) {
    return incoming ? makeRef<TransitionMoveInRight>(duration, incoming) : nullptr;
}

void TransitionMoveInRight::show(float progress) {
    incoming->setPosition(getContentSize().width * (1 - Ease::apply(Curve::RateOut, progress, 2)), 0);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
    return incoming ? makeRef<TransitionFade>(duration, incoming) : nullptr;
}

TransitionFade::TransitionFade(float duration, Scene* incoming)
    : TransitionScene(duration, incoming), curtain(LayerColor::create(Color4B(Colors::kBlack, 0))) {
    curtain->setGlobalZOrder(FLT_MAX);
    addChild(curtain);
}

void TransitionFade::show(float progress) {
    const bool secondHalf = progress >= 0.5f;
    if (outgoing) outgoing->setVisible(!secondHalf);
    incoming->setVisible(secondHalf);
    // Peaks where the scenes swap: progress 0.25 gives 127, 0.5 gives 255 and 0.75 gives 127
    // again, so the swap is hidden behind full black.
    curtain->setOpacity(static_cast<uint8_t>(255 * (1 - std::abs(2 * progress - 1))));
}
