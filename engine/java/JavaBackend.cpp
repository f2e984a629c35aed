#include "engine/java/JavaBackend.h"

#include <atomic>
#include <thread>

namespace {

std::atomic<JavaBackend*> currentBackend = nullptr;
// A count and not a lock, because Java may call back into the game, and the game into Java again.
std::atomic<int> callsInProgress = 0;

struct CallInProgress {
    CallInProgress() { ++callsInProgress; }
    ~CallInProgress() { --callsInProgress; }
};

}  // namespace

void JavaBackend::setCurrent(JavaBackend* backend) {
    currentBackend = backend;
    while (callsInProgress > 0) {
        std::this_thread::yield();
    }
}

JavaValue JavaBackend::callCurrent(const JavaMethod& method, std::span<const JavaValue> arguments) {
    const CallInProgress call;
    JavaBackend* backend = currentBackend;
    return backend ? backend->callStatic(method, arguments) : JavaValue();
}
