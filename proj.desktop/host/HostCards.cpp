/*
 * Keeps a stack of cards in the director's overlay node and steers input to the top one. Cards and
 * delayed jobs may be asked for on other threads, but they reach the overlay through the main
 * thread. Two listeners take touches and keys before the game does while a card is up, and let
 * them through otherwise.
 */
#include "host/HostCards.h"

#include <climits>

#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "host/cards/Card.h"

namespace {
constexpr int kAheadOfTheGame = INT_MIN;
}

HostCards::HostCards() : director(Director::getInstance()), overlay(Node::create()) {
    director->setOverlayNode(overlay);
    _listenToTouches();
    _listenToKeys();
}

HostCards::~HostCards() {
    // The listeners' functions hold `this`, so they must be gone before the object is.
    director->getEventDispatcher()->removeListener(touchListener);
    director->getEventDispatcher()->removeListener(keyListener);
    overlay->cleanup();
    director->setOverlayNode(nullptr);
}

void HostCards::runAfter(float seconds, std::function<void()> job) {
    _runOnMainThread([=, this] { GameUtils::delayCall(overlay, seconds, job); });
}

Card* HostCards::getTopCard() {
    const Node* stack = Director::getInstance()->getOverlayNode();
    return stack && stack->getChildrenCount() > 0 ? dynamic_cast<Card*>(stack->getChildren().back().get()) : nullptr;
}

void HostCards::_runOnMainThread(std::function<void()> job) {
    director->runOnMainThread([job = std::move(job), host = std::weak_ptr(lifetime)] {
        // A job may still be queued when the host is destroyed. It is then dropped before it can
        // touch the members it points to.
        if (!host.expired()) {
            job();
        }
    });
}

void HostCards::_push(Card* card) {
    overlay->addChild(card);
}

void HostCards::_listenToTouches() {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // The card is remembered, so the end of the touch goes to the card that was pressed even
        // if another has come on top. Returning false with no card leaves the touch to the game.
        touchedCard = getTopCard();
        if (touchedCard) {
            touchedCard->press(touch->getLocation());
        }
        return touchedCard != nullptr;
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        // Moving it to a local clears the member and keeps the card alive through `lift`, even if
        // that takes it off the stack.
        if (const RefPtr<Card> card = std::move(touchedCard)) {
            card->lift(touch->getLocation());
        }
    };
    listener->onTouchCancelled = [this](Touch*, Event*) {
        if (const RefPtr<Card> card = std::move(touchedCard)) {
            card->cancelPress();
        }
    };
    director->getEventDispatcher()->addFixedListener(listener, kAheadOfTheGame);
    touchListener = listener;
}

void HostCards::_listenToKeys() {
    KeyListener* listener = KeyListener::create();
    // A key belongs to whoever saw it go down, so the game never gets half of a key stroke.
    listener->onKeyPressed = [this](KeyCode key, Event* event) {
        if (Card* card = getTopCard()) {
            keyOwners[key] = card;
            event->stopPropagation();
        }
    };
    listener->onKeyReleased = [this](KeyCode key, Event* event) {
        // A key that went down before the card appeared has no owner here, so its release still
        // reaches the game. Extracting the entry also holds the card until `useKey` returns.
        if (const auto owner = keyOwners.extract(key)) {
            event->stopPropagation();
            owner.mapped()->useKey(key);
        }
    };
    director->getEventDispatcher()->addFixedListener(listener, kAheadOfTheGame);
    keyListener = listener;
}
