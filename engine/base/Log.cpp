/*
 * Sends log lines, one at a time under a mutex, to the installed sink, to standard error, or to
 * both.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct State {
    std::mutex mutex;
    Log::Sink sink;
    bool verbose = std::getenv("PUMLETOPIA_LOG") != nullptr;
};

// Never destroyed: singletons log while the process exits.
State& state() {
    static auto* instance = new State();
    return *instance;
}

}  // namespace

void Log::write(Level level, const std::string& line) {
    // The sink runs with the mutex held, so it must neither log nor call setSink.
    const std::lock_guard lock(state().mutex);
    if (state().sink) state().sink(level, line);
    const bool printed = state().verbose || (!state().sink && level != Level::Debug);
    if (printed) std::fprintf(stderr, "pumletopia: %s\n", line.c_str());
}

void Log::setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}
