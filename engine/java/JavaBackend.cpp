#include "engine/java/JavaBackend.h"

#include <atomic>

namespace {
std::atomic<JavaBackend*> currentBackend = nullptr;
}

JavaBackend* JavaBackend::current() {
    return currentBackend;
}

void JavaBackend::setCurrent(JavaBackend* backend) {
    currentBackend = backend;
}
