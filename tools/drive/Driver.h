#pragma once

#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/events/Event.h"

class DesktopHost;

/// A command that did not hold. It ends the script.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Plays the application as a person would, frame by frame on the virtual clock.
/// An error in the log fails the frame in which it appears.
class Driver {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kDefaultPatience = 30;

    /// With `keepGoing`, errors are only printed and remembered. `seed` sets the player's own dice.
    Driver(bool keepGoing, uint32_t seed);
    ~Driver();

    /// The host settles before every frame. Its page ads close at once until a script says otherwise.
    void setHost(DesktopHost& launched);
    DesktopHost& getHost() const { return *host; }

    void runFrame();
    void runSeconds(float seconds);
    /// False when `done` has not come true after `seconds`.
    bool runUntil(const std::function<bool()>& done, float seconds = kDefaultPatience);
    bool hasLoggedError();
    void failOnLoggedError();

    void tap(Vec2 location);
    void drag(Vec2 from, Vec2 to, float seconds);
    void pressKey(KeyCode key);

    /// From 0 to 1. The player has dice of their own, so that they leave the game's numbers alone.
    float roll();

private:
    bool keepGoing;
    DesktopHost* host = nullptr;
    std::mutex errorMutex;
    std::string firstError;
    std::mt19937 dice;
};
