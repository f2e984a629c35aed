#include "engine/net/TransferQueue.h"

#include <curl/curl.h>

#include "engine/scene/Director.h"

namespace {

constexpr int kBusyPollMs = 100;  // how closely the read time-out is kept
constexpr int kIdlePollMs = 60'000;

void post(std::function<void()> report) {
    if (Director* director = Director::peekInstance()) director->runOnMainThread(std::move(report));
}

}  // namespace

struct TransferQueue::Callbacks {
    decltype(Job::onProgress) onProgress;
    decltype(Job::onDone) onDone;
};

TransferQueue::TransferQueue(std::size_t maxAtOnce)
    : maxAtOnce(maxAtOnce), callbacks(std::make_shared<CallbacksById>()) {
    // Made first, the director outlives a singleton that owns this queue.
    Director::getInstance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

TransferQueue::~TransferQueue() {
    {
        std::lock_guard lock(mutex);
        closing = true;
    }
    curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();

    for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->getHandle());
    running.clear();
    waiting.clear();
    callbacks->clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void TransferQueue::add(Job job) {
    const std::uint64_t id = nextId++;
    (*callbacks)[id] = {std::move(job.onProgress), std::move(job.onDone)};
    {
        std::lock_guard lock(mutex);
        waiting.push_back(std::make_unique<Transfer>(id, job.request, job.timeouts));
    }
    if (!thread.joinable()) thread = std::thread([this] { _run(); });
    curl_multi_wakeup(multi);
}

void TransferQueue::_run() {
    while (_startWaitingTransfers()) {
        curl_multi_poll(multi, nullptr, 0, running.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
        int unfinished = 0;
        curl_multi_perform(multi, &unfinished);
        _reportProgress();
        _reportFinished();
    }
}

bool TransferQueue::_startWaitingTransfers() {
    std::lock_guard lock(mutex);
    while (!waiting.empty() && running.size() < maxAtOnce) {
        curl_multi_add_handle(multi, waiting.front()->getHandle());
        running.push_back(std::move(waiting.front()));
        waiting.pop_front();
    }
    return !closing;
}

void TransferQueue::_reportProgress() {
    for (const auto& transfer : running) {
        const std::optional<Transfer::Progress> progress = transfer->takeProgress();
        if (!progress) continue;
        post([table = callbacks, id = transfer->getId(), progress] {
            const auto entry = table->find(id);
            if (entry == table->end()) return;
            // A copy runs, since the callback may destroy the queue.
            if (const auto onProgress = entry->second.onProgress) onProgress(progress->received, progress->expected);
        });
    }
}

void TransferQueue::_reportFinished() {
    std::map<void*, CURLcode> results;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
    }

    for (auto& transfer : running) {
        if (transfer->isOverdue()) results.try_emplace(transfer->getHandle(), CURLE_OPERATION_TIMEDOUT);
        const auto result = results.find(transfer->getHandle());
        if (result == results.end()) continue;

        curl_multi_remove_handle(multi, transfer->getHandle());
        post([table = callbacks, id = transfer->getId(), response = transfer->finish(result->second)] {
            const auto entry = table->extract(id);
            if (entry && entry.mapped().onDone) entry.mapped().onDone(response);
        });
        transfer.reset();
    }
    std::erase(running, nullptr);
}
