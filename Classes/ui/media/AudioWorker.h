#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Makes the calls into one audio back end on a thread of its own, in the order they were asked for, because such calls
/// can stall for longer than a frame. Each runs under the worker's lock, which those who call the back end directly
/// take as well (`std::lock_guard` works on a worker). Destruction waits for the calls still pending.
class AudioWorker {
public:
    using Call = std::function<void()>;

    AudioWorker();
    ~AudioWorker();

    /// `then` follows the call on the worker's thread, outside the lock.
    void post(Call call, Call then = nullptr);
    /// For a sound that is better lost than late: it is dropped when the back end stays busy for three tries.
    void postDroppable(Call call);

    /// Returns when everything posted so far is done. The caller must not hold the lock.
    void flush();

    /// Waits for the pending calls first, so that a direct call keeps its place in the order.
    void lock();
    void unlock();

private:
    using Time = std::chrono::steady_clock::time_point;

    struct Job {
        Call call;
        Call then;
        bool droppable = false;
        Time postedAt;
    };

    void _enqueue(Job job);
    void _work();
    void _run(const Job& job);
    bool _tryLockBackEnd();
    void _dropSoundsHeldUpSince(Time start);

    std::mutex backEndLock;
    std::mutex queueLock;
    std::condition_variable queueChanged;
    std::deque<Job> queue;
    bool busy = false;
    bool closing = false;
    std::thread thread;
};
