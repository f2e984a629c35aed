/*
 * Makes the instant actions out of CallFunc, which holds a function and calls it with its target
 * from update. Their length is 0, so the first step is also the last. The other creators only wrap
 * one node call in such a function.
 */
#include "engine/actions/InstantActions.h"

#include "engine/render/Sprite.h"

CallFunc* CallFunc::create(std::function<void()> function) {
    // An empty function is wrapped too, so it has to be tested here; the test in update sees just
    // the wrapper.
    return createWithTarget([function = std::move(function)](Node*) {
        if (function) function();
    });
}

CallFunc* CallFunc::createWithTarget(std::function<void(Node*)> function) {
    return makeRef<CallFunc>(std::move(function));
}

void CallFunc::update(float) {
    if (function) function(target);
}

ActionInstant* RemoveSelf::create(bool cleanup) {
    return CallFunc::createWithTarget([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

ActionInstant* Place::create(Vec2 position) {
    return CallFunc::createWithTarget([position](Node* node) { node->setPosition(position); });
}

ActionInstant* Show::create() {
    return CallFunc::createWithTarget([](Node* node) { node->setVisible(true); });
}

ActionInstant* Hide::create() {
    return CallFunc::createWithTarget([](Node* node) { node->setVisible(false); });
}

ActionInstant* ToggleVisibility::create() {
    // The state is read when the action runs, so repeated runs alternate.
    return CallFunc::createWithTarget([](Node* node) { node->setVisible(!node->isVisible()); });
}

ActionInstant* FlipX::create(bool flipped) {
    return CallFunc::createWithTarget([flipped](Node* node) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setFlippedX(flipped);
    });
}

ActionInstant* FlipY::create(bool flipped) {
    return CallFunc::createWithTarget([flipped](Node* node) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setFlippedY(flipped);
    });
}
