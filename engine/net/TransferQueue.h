#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Transfer.h"

/// Runs HTTP exchanges side by side on one thread of its own, and reports on the main thread.
/// Destroying it gives up what is under way, without waiting for the network; nothing is reported after that.
class TransferQueue {
public:
    struct Job {
        HttpRequest request{};
        Transfer::Timeouts timeouts{};
        std::function<void(std::int64_t received, std::int64_t expected)> onProgress{};
        std::function<void(const HttpResponse&)> onDone{};
    };

    /// Jobs beyond `maxAtOnce` wait their turn, and their time-outs start only then.
    explicit TransferQueue(std::size_t maxAtOnce);
    ~TransferQueue();

    void add(Job job);

private:
    struct Callbacks;
    using CallbacksById = std::map<std::uint64_t, Callbacks>;

    // These run on the queue's thread.
    void _run();
    /// False once the queue is closing.
    bool _startWaitingTransfers();
    void _reportProgress();
    void _reportFinished();

    const std::size_t maxAtOnce;
    void* multi = nullptr;  // libcurl's handle

    // The callbacks may hold nodes, so they never leave the main thread. Reports find them here while the queue lives.
    std::shared_ptr<CallbacksById> callbacks;
    std::uint64_t nextId = 0;

    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> waiting;
    bool closing = false;

    std::vector<std::unique_ptr<Transfer>> running;
    std::thread thread;
};
