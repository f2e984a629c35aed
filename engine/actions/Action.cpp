/*
 * Keeps the running flag, start count and clock of an action, and turns frame times into the
 * progress that subclasses show.
 */
#include "engine/actions/Action.h"

#include <algorithm>

void Action::start(Node* node) {
    target = node;
    running = true;
    ++startCount;
    onStart();
}

void Action::stop() {
    // The flag falls first, so a stop from within onStop does nothing.
    if (std::exchange(running, false)) onStop();
}

FiniteTimeAction::FiniteTimeAction(float duration) : duration(std::max(0.f, duration)) {}

void FiniteTimeAction::onStart() {
    elapsed = 0;
    done = false;
    begin();
}

void FiniteTimeAction::step(float dt) {
    elapsed += dt;
    done = elapsed + kTimeSlack >= duration;
    // A length of 0 is done at once and never divides.
    update(done ? 1 : static_cast<float>(elapsed / duration));
}
