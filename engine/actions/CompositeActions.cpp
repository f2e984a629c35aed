/*
 * Drives inner actions from the progress of an outer one. Sequence, Spawn and Repeat turn their
 * progress into one for the inner action and call its update, while RepeatForever has no length
 * and passes on frame times. Inner actions are started and stopped here, not by the manager. As a
 * callback may stop or restart the composite in mid-update, the loops compare start counts before
 * they go on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace {

std::vector<InnerAction> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<InnerAction> held;
    for (FiniteTimeAction* action : actions) {
        if (action) held.emplace_back(action);
    }
    return held;
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeRef<Sequence>(actions);
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : steps(withoutNulls(actions)) {
    for (const InnerAction& step : steps) duration += step->getDuration();
}

void Sequence::begin() {
    current = 0;
    currentStart = 0;
    currentStarted = false;
}

// Finished steps were stopped in update and later ones have not been started, so just the current
// one can need it.
void Sequence::onStop() {
    if (currentStarted) steps[current]->stop();
}

void Sequence::update(float progress) {
    const unsigned run = getStartCount();
    while (current < steps.size()) {
        FiniteTimeAction* step = steps[current];
        const float length = step->getDuration();
        if (!isRunning() && length > 0) return;
        if (!std::exchange(currentStarted, true)) step->start(target);

        // With steps of 0.2 s and 0.3 s, progress 0.6 is 0.3 s in: the first step gets 1 and is
        // closed, then the second gets 0.1 / 0.3, about 0.33.
        const float into = progress * duration - currentStart;
        const bool over = progress >= 1 || length == 0 || into + kTimeSlack >= length;
        // The last step stays open, so that an ease can carry it past its end and back.
        const bool open = length > 0 && current + 1 == steps.size() && progress != 1;
        step->update(over && !open ? 1 : into / length);
        if (run != getStartCount() || !over || open) return;

        step->stop();
        currentStarted = false;
        currentStart += length;
        ++current;
    }
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeRef<Spawn>(actions);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : parts(withoutNulls(actions)) {
    for (const InnerAction& part : parts) duration = std::max(duration, part->getDuration());
}

void Spawn::begin() {
    finished.assign(parts.size(), false);
    for (const InnerAction& part : parts) part->start(target);
}

void Spawn::onStop() {
    for (const InnerAction& part : parts) part->stop();
}

void Spawn::update(float progress) {
    const unsigned run = getStartCount();
    for (size_t i = 0; i < parts.size() && run == getStartCount(); ++i) {
        const float length = parts[i]->getDuration();
        if (finished[i] || (!isRunning() && length > 0)) continue;
        // The longest parts take the progress as it is, overshoot included, and stay open until
        // onStop.
        if (length > 0 && length == duration) {
            parts[i]->update(progress);
            continue;
        }
        // In a spawn of 1 s, a part of 0.4 s gets 0.75 at progress 0.3 and is over at 0.4.
        const bool over = length == 0 || progress * duration + kTimeSlack >= length;
        // Set before the update and read again after it: if a callback restarts the spawn, begin
        // clears the flag and the freshly started part is not stopped.
        finished[i] = over;
        parts[i]->update(over ? 1 : progress * duration / length);
        if (finished[i]) parts[i]->stop();
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, int times) {
    return action ? makeRef<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(FiniteTimeAction* action, int times)
    : Cloneable(action->getDuration() * static_cast<float>(times)), inner(action), times(times) {}

void Repeat::begin() {
    passesDone = 0;
    inner->start(target);
}

void Repeat::onStop() {
    inner->stop();
}

void Repeat::update(float progress) {
    const unsigned run = getStartCount();
    while (passesDone < times && isRunning()) {
        // For three passes, progress 0.5 gives 1.5 at first, which closes pass one, and then 0.5
        // for pass two.
        const float pass = progress * static_cast<float>(times) - static_cast<float>(passesDone);
        const bool over = progress >= 1 || (1 - pass) * inner->getDuration() <= kTimeSlack;
        inner->update(over ? 1 : pass);
        if (run != getStartCount() || !over) return;
        inner->stop();
        // A callback in the pass may have stopped the repeat, and then the inner action must not
        // be started again.
        if (++passesDone < times && isRunning()) inner->start(target);
    }
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return action ? makeRef<RepeatForever>(action) : nullptr;
}

void RepeatForever::onStart() {
    inner->start(target);
}

void RepeatForever::onStop() {
    inner->stop();
}

void RepeatForever::step(float dt) {
    // Passes shorter than this are not caught up with, or one frame could hold any number of them.
    constexpr float kShortestPass = 0.001f;
    const unsigned run = getStartCount();
    while (true) {
        inner->step(dt);
        if (run != getStartCount() || !isRunning() || !inner->isDone()) return;
        // Read before the restart resets the clock. A pass of 0.5 s that has reached 0.52 s hands
        // 0.02 s to the next one.
        dt = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->start(target);
        if (dt <= 0 || inner->getDuration() < kShortestPass) return;
    }
}
