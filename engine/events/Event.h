#pragma once

#include <string>

#include "engine/base/Geometry.h"

class Node;

/// Keys with a meaning to the game. Layout files and node tags store these numbers.
enum class KeyCode : int {
    None = 0,
    Escape = 6,  // also the phone's Back
    Backspace = 7,
    Tab = 8,
    Ctrl = 14,
    Home = 21,
    PageUp = 22,
    Delete = 23,
    End = 24,
    PageDown = 25,
    LeftArrow = 26,
    RightArrow = 27,
    UpArrow = 28,
    DownArrow = 29,
    KeypadEnter = 35,
    Space = 59,
    Digit1 = 77,
    Digit2 = 78,
    X = 147,
    DpadLeft = 159,
    DpadRight = 160,
    DpadUp = 161,
    DpadDown = 162,
    DpadCentre = 163,
    Enter = 164,
};

/// One finger, from down to up. Its address stays the same for that long. Locations are design pixels, y up.
class Touch {
public:
    Touch(int id, Vec2 location) : id(id), start(location), previous(location), location(location) {}

    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }

    void moveTo(Vec2 next) {
        previous = location;
        location = next;
    }

private:
    int id;
    Vec2 start;
    Vec2 previous;
    Vec2 location;
};

/// What every listener is handed.
class Event {
public:
    /// No further listener gets this event.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }
    /// The node of the listener being called; null for one of fixed priority.
    Node* getCurrentTarget() const { return currentTarget; }

private:
    friend class EventDispatcher;

    Node* currentTarget = nullptr;
    bool stopped = false;
};

/// An event by name, with a pointer whose meaning the name gives.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr) : name(std::move(name)), userData(userData) {}

    const std::string& getEventName() const { return name; }
    void* getUserData() const { return userData; }

private:
    std::string name;
    void* userData;
};
