#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/Ref.h"

class Card;
class Director;
class EventListener;
class Node;
enum class KeyCode;

/// The stack of cards that the host lays over the game. While there is one, the top card gets all input.
class HostCards {
public:
    /// Make it before the game adds any listener, or the game's input blockers would come first.
    HostCards();
    ~HostCards();

    /// From any thread: builds a `CardType` of these arguments on the main thread, in the next frame.
    template <class CardType, class... Arguments>
    void show(Arguments... arguments) {
        _runOnMainThread([=, this] { _push(makeRef<CardType>(arguments...)); });
    }

    /// From any thread: runs `job` on the main thread after so many seconds of frames.
    void runAfter(float seconds, std::function<void()> job);

    /// The card that gets the input, or null.
    static Card* getTopCard();

private:
    void _runOnMainThread(std::function<void()> job);
    void _push(Card* card);
    void _listenToTouches();
    void _listenToKeys();

    Director* director;
    RefPtr<Node> overlay;
    RefPtr<EventListener> touchListener;
    RefPtr<EventListener> keyListener;
    RefPtr<Card> touchedCard;
    std::map<KeyCode, RefPtr<Card>> keyOwners;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();  // posted jobs watch it
};
