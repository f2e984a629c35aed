#include "host/HostThread.h"

HostThread::HostThread(bool stepped) : stepped(stepped), thread(&HostThread::_run, this) {}

void HostThread::post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void HostThread::drain() {
    std::unique_lock lock(mutex);
    if (jobs.empty() || stopping) {
        return;
    }
    draining = true;
    changed.notify_all();
    changed.wait(lock, [this] { return jobs.empty(); });
    draining = false;
}

void HostThread::stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    if (thread.joinable()) {
        thread.join();
    }
}

void HostThread::_run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || (!jobs.empty() && (draining || !stepped)); });
        if (jobs.empty()) {
            return;
        }
        const std::function<void()> job = std::move(jobs.front());
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}
