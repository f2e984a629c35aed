/*
 * Holds up the thread of an AudioWorker, by a slow call or by its lock, and checks which posted
 * calls still run. Each test flushes or destroys the worker before it reads what the calls have
 * written, as they write from another thread.
 */
#include <gmock/gmock.h>

#include <future>

#include "ui/media/AudioWorker.h"

using namespace std::chrono_literals;

namespace {

TEST(AudioWorkerThreads, ABusyBackEndLosesDroppableSoundsAndDelaysTheRest) {
    AudioWorker worker;
    std::string played;
    const auto postBoth = [&] {
        worker.postDroppable([&] { played += "late "; });
        worker.post([&] { played += "forced "; });
    };

    // The slow call waits until both sounds are queued behind it, and only then sleeps, so the
    // droppable one is surely late when its turn comes.
    std::promise<void> posted;
    worker.post([&] {
        posted.get_future().wait();
        std::this_thread::sleep_for(20ms);
    });
    postBoth();
    posted.set_value();
    worker.flush();
    EXPECT_EQ(played, "forced ") << "behind a slow call";

    worker.lock();
    worker.postDroppable([&] { played += "late "; });
    // This flush returns although the lock is held, so the droppable call must be given up by then
    // and not wait for the unlock.
    worker.flush();
    worker.post([&] { played += "forced "; });
    worker.unlock();
    worker.flush();
    worker.postDroppable([&] { played += "prompt"; });
    worker.flush();
    EXPECT_EQ(played, "forced forced prompt") << "behind a direct user";
}

TEST(AudioWorkerThreads, WhatFollowsACallMayUseTheWorkerAndDestructionWaitsForAll) {
    int calls = 0;
    {
        AudioWorker worker;
        for (int i = 0; i < 100; ++i) {
            // The second function takes the worker's own lock, so the worker must have let go of
            // it before calling.
            worker.post([&] { ++calls; }, [&] { const std::lock_guard lock(worker); });
        }
    }
    EXPECT_EQ(calls, 100);
}

}  // namespace
