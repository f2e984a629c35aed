#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The host's own thread, from which its answers come as they would from a Java thread. Jobs run in the order posted.
class HostThread {
public:
    /// A stepped thread works only inside `drain`, so that its answers fall between the same frames in every run.
    explicit HostThread(bool stepped);
    ~HostThread() { stop(); }

    /// From any thread.
    void post(std::function<void()> job);
    /// Waits until every job has run.
    void drain();
    /// Runs what is left and ends the thread. Later jobs are dropped.
    void stop();

private:
    void _run();

    const bool stepped;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  // the running job stays at the front until it is done
    bool draining = false;
    bool stopping = false;
    std::thread thread;
};
