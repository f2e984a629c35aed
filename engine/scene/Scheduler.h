#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

/// Calls functions every frame or at intervals: first the updates by ascending priority, then the named functions in
/// the order added. A callback may change any schedule; what is added during a tick first runs in the next.
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    /// Whom a schedule belongs to: any object. A `Ref` is kept alive while one of its callbacks runs.
    struct Target {
        template <typename T>
        Target(T* object) : id(object) {
            if constexpr (std::is_convertible_v<T*, Ref*>)
                id = ref = object;
            else if constexpr (std::is_convertible_v<T*, const Ref*>)
                id = static_cast<const Ref*>(object);
        }
        const void* id;
        Ref* ref = nullptr;
    };

    static Scheduler* create();

    /// One tick, of `dt` times the time scale.
    void update(float dt);
    void setTimeScale(float scale) { timeScale = scale; }
    float getTimeScale() const { return timeScale; }

    /// A target has one update. `paused` is its state when it has nothing scheduled yet.
    void scheduleUpdate(Callback callback, Target target, int priority, bool paused);
    /// Runs first after `delay` (after `interval` when that is 0), then `repeat` more times, at most once a tick.
    /// The callback gets the time since its last run. For a name that is already scheduled, the function and the
    /// timing are replaced but the time already waited counts.
    void schedule(Callback callback, Target target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& name);
    bool isScheduled(std::string_view name, Target target) const;
    void unschedule(std::string_view name, Target target);
    void unscheduleUpdate(Target target);
    void unscheduleAllForTarget(Target target);

    void pauseTarget(Target target);
    void resumeTarget(Target target);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> _add(Target target, bool paused);
    Entry* _find(Target target, bool isUpdate, std::string_view name) const;
    void _remove(Entry* entry);
    void _setPaused(Target target, bool paused);
    void _tickTimer(Entry& timer, float dt);
    void _sweep();

    Entries updates;
    Entries timers;
    std::unordered_map<const void*, std::vector<Entry*>> byTarget;
    float timeScale = 1;
    bool updatesUnsorted = false;
};
