/*
 * Passes jobs from the posting threads to one worker thread through a queue, and runs each under
 * the back end's lock. queueLock guards the queue and both flags, backEndLock the calls
 * themselves. The worker lets go of queueLock while a job runs, so that posting does not wait for
 * a slow call.
 */
#include "ui/media/AudioWorker.h"

#include <algorithm>

namespace {
constexpr int kTries = 3;
constexpr std::chrono::milliseconds kPauseAfterTry{4};
}  // namespace

// The thread member is declared last, so the locks, the queue and the flags exist before _work
// starts to use them.
AudioWorker::AudioWorker() : thread(&AudioWorker::_work, this) {}

AudioWorker::~AudioWorker() {
    {
        std::lock_guard guard(queueLock);
        closing = true;
    }
    queueChanged.notify_all();
    thread.join();
}

void AudioWorker::post(Call call, Call then) {
    _enqueue({std::move(call), std::move(then), false, std::chrono::steady_clock::now()});
}

void AudioWorker::postDroppable(Call call) {
    _enqueue({std::move(call), nullptr, true, std::chrono::steady_clock::now()});
}

void AudioWorker::flush() {
    if (std::this_thread::get_id() == thread.get_id()) return;  // it would wait for itself
    std::unique_lock guard(queueLock);
    queueChanged.wait(guard, [this] { return queue.empty() && !busy; });
}

void AudioWorker::lock() {
    flush();
    backEndLock.lock();
}

void AudioWorker::unlock() {
    backEndLock.unlock();
}

void AudioWorker::_enqueue(Job job) {
    {
        std::lock_guard guard(queueLock);
        queue.push_back(std::move(job));
    }
    queueChanged.notify_all();
}

void AudioWorker::_work() {
    std::unique_lock guard(queueLock);
    while (true) {
        queueChanged.wait(guard, [this] { return closing || !queue.empty(); });
        // Closing ends the loop only once the queue is empty, so jobs still pending are run first.
        if (queue.empty()) return;

        const Job job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        const Time start = std::chrono::steady_clock::now();
        guard.unlock();
        _run(job);
        guard.lock();
        _dropSoundsHeldUpSince(start);
        busy = false;
        queueChanged.notify_all();
    }
}

void AudioWorker::_run(const Job& job) {
    if (!job.droppable) {
        backEndLock.lock();
    } else if (!_tryLockBackEnd()) {
        return;
    }
    job.call();
    backEndLock.unlock();
    if (job.then) job.then();
}

bool AudioWorker::_tryLockBackEnd() {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (backEndLock.try_lock()) return true;
        std::this_thread::sleep_for(kPauseAfterTry);
    }
    return false;
}

// Waiting in the queue behind one slow call counts the same as finding the lock taken.
void AudioWorker::_dropSoundsHeldUpSince(Time start) {
    const Time now = std::chrono::steady_clock::now();
    std::erase_if(queue, [&](const Job& job) {
        // The limit is 3 * 4 = 12 ms, counted from the later of the posting and the start of the
        // call. After a call from 0 to 20 ms, a sound posted at 5 has waited 15 and goes; one
        // posted at 10 stays.
        return job.droppable && now - std::max(start, job.postedAt) > kTries * kPauseAfterTry;
    });
}
