/*
 * Calls targets back on each update: first the update callbacks by priority, then the timers whose
 * time has come. An entry sits in one of two lists that are walked, and in an index by target id
 * through which it is found, paused and removed. Removal takes it out of the index at once but
 * only marks it in the list, and the next update sweeps it out. Callbacks can therefore schedule
 * and unschedule while the lists are walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace {

/// Sums of frame times fall a hair short of round numbers; this much short counts as there.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

struct Scheduler::Entry {
    Target target;
    bool paused = false;
    bool isUpdate = false;
    bool removed = false;
    // Shared, so that a running callback survives being replaced.
    std::shared_ptr<Callback> callback{};
    int priority = 0;
    std::string name{};
    float interval = 0;
    float due = 0;
    double waited = 0;
    unsigned repeatsLeft = 0;
};

Scheduler* Scheduler::create() {
    return makeRef<Scheduler>();
}

void Scheduler::update(float dt) {
    // A callback may release the last other reference to this scheduler.
    const RefPtr<Scheduler> keepAlive(this);
    dt *= timeScale;
    _sweep();
    // Counted after the sweep and before any callback, so entries that callbacks add wait for the
    // next update.
    const size_t updateCount = updates.size();
    const size_t timerCount = timers.size();
    for (size_t i = 0; i < updateCount; ++i) {
        const Entry& entry = *updates[i];
        if (entry.removed || entry.paused) continue;
        // Holds the target through its callback, which might otherwise release it midway.
        const RefPtr<Ref> owner(entry.target.ref);
        const auto callback = entry.callback;
        (*callback)(dt);
    }
    for (size_t i = 0; i < timerCount; ++i) {
        Entry& timer = *timers[i];
        if (!timer.removed && !timer.paused) _tickTimer(timer, dt);
    }
}

void Scheduler::_tickTimer(Entry& timer, float dt) {
    timer.waited += dt;
    if (timer.waited + kTimeSlack < timer.due) return;
    // With an interval of 0.5 and ticks of 0.2, the timer runs at 0.6, passes 0.6 on, and starts
    // again from 0, not 0.1. However long the tick, it runs once.
    const auto waited = static_cast<float>(std::exchange(timer.waited, 0));
    timer.due = timer.interval;

    const RefPtr<Ref> owner(timer.target.ref);
    const auto callback = timer.callback;
    // The last run is unscheduled first, so that it can schedule its own name anew.
    if (timer.repeatsLeft != kRepeatForever && timer.repeatsLeft-- == 0) _remove(&timer);
    (*callback)(waited);
}

void Scheduler::_sweep() {
    const auto isRemoved = [](const auto& entry) { return entry->removed; };
    std::erase_if(updates, isRemoved);
    std::erase_if(timers, isRemoved);
    if (std::exchange(updatesUnsorted, false)) std::ranges::stable_sort(updates, {}, &Entry::priority);
}

void Scheduler::scheduleUpdate(Callback callback, Target target, int priority, bool paused) {
    Entry* entry = _find(target, true, "");
    if (!entry) {
        updatesUnsorted |= !updates.empty() && priority < updates.back()->priority;
        entry = updates.emplace_back(_add(target, paused)).get();
        entry->isUpdate = true;
    } else {
        updatesUnsorted |= priority != entry->priority;
    }
    entry->priority = priority;
    entry->callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::schedule(Callback callback, Target target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& name) {
    Entry* timer = _find(target, false, name);
    if (!timer) timer = timers.emplace_back(_add(target, paused)).get();
    // A timer found under this name keeps the time it has waited, which counts toward the new due
    // time.
    timer->name = name;
    timer->interval = interval;
    timer->due = delay > 0 ? delay : interval;
    // Counts the runs after the first: 2 gives three runs, which find 2, 1 and 0, and the one that
    // finds 0 removes the timer.
    timer->repeatsLeft = repeat;
    timer->callback = std::make_shared<Callback>(std::move(callback));
}

std::shared_ptr<Scheduler::Entry> Scheduler::_add(Target target, bool paused) {
    std::vector<Entry*>& siblings = byTarget[target.id];
    // All entries of a target share one paused state, so a new one copies a sibling's, and the
    // argument counts only for the first.
    auto entry =
        std::make_shared<Entry>(Entry{.target = target, .paused = siblings.empty() ? paused : siblings[0]->paused});
    siblings.push_back(entry.get());
    return entry;
}

Scheduler::Entry* Scheduler::_find(Target target, bool isUpdate, std::string_view name) const {
    const auto found = byTarget.find(target.id);
    if (found == byTarget.end()) return nullptr;
    for (Entry* entry : found->second) {
        if (entry->isUpdate == isUpdate && entry->name == name) return entry;
    }
    return nullptr;
}

void Scheduler::_remove(Entry* entry) {
    if (!entry) return;
    entry->removed = true;
    const auto siblings = byTarget.find(entry->target.id);
    std::erase(siblings->second, entry);
    // No empty list stays in the index, so a list that is found has a last entry to take.
    if (siblings->second.empty()) byTarget.erase(siblings);
    // Last, as what the callback holds may unschedule more when it goes.
    entry->callback.reset();
}

bool Scheduler::isScheduled(std::string_view name, Target target) const {
    return _find(target, false, name) != nullptr;
}

void Scheduler::unschedule(std::string_view name, Target target) {
    _remove(_find(target, false, name));
}

void Scheduler::unscheduleUpdate(Target target) {
    _remove(_find(target, true, ""));
}

void Scheduler::unscheduleAllForTarget(Target target) {
    // Looked up afresh each round, as _remove may erase the list and a dying callback may change
    // the index.
    for (auto found = byTarget.find(target.id); found != byTarget.end(); found = byTarget.find(target.id)) {
        _remove(found->second.back());
    }
}

void Scheduler::pauseTarget(Target target) {
    _setPaused(target, true);
}

void Scheduler::resumeTarget(Target target) {
    _setPaused(target, false);
}

void Scheduler::_setPaused(Target target, bool paused) {
    const auto found = byTarget.find(target.id);
    if (found == byTarget.end()) return;
    for (Entry* entry : found->second) entry->paused = paused;
}
