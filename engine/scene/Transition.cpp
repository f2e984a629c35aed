#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

TransitionMoveInRight* TransitionMoveInRight::create(float duration, Scene* incoming) {
    return incoming ? makeRef<TransitionMoveInRight>(duration, incoming) : nullptr;
}

TransitionMoveInRight::TransitionMoveInRight(float duration, Scene* incoming) : duration(duration), incoming(incoming) {}

void TransitionMoveInRight::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setInputEnabled(false);
    if (outgoing) outgoing->onExitTransitionDidStart();
    incoming->setPosition(getContentSize().width, 0);
    incoming->onEnter();

    auto* slide = ActionFloat::create(duration, getContentSize().width, 0, [this](float x) { incoming->setPositionX(x); });
    runAction(Sequence::create(Ease::create(Curve::RateOut, slide, 2),
                               CallFunc::create([this] { Director::getInstance()->replaceScene(incoming); })));
}

void TransitionMoveInRight::onExit() {
    Scene::onExit();
    getEventDispatcher()->setInputEnabled(true);
    if (!outgoing) return;
    outgoing->onExit();
    outgoing->cleanup();
    outgoing = nullptr;
}

void TransitionMoveInRight::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (outgoing) outgoing->visit(renderer, parentToWorld);
    incoming->visit(renderer, parentToWorld);
}
