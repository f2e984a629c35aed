/*
 * Keeps the destroy functions of the living singletons as a stack and unwinds it at exit.
 */
#include "engine/base/Singleton.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Ref.h"

namespace {

std::vector<void (*)()>& destroyers() {
    static auto* list = new std::vector<void (*)()>();
    return *list;
}

}  // namespace

// Recursive, because one singleton's _init may ask for another while getInstance holds the lock.
std::recursive_mutex& Singletons::_mutex() {
    static auto* mutex = new std::recursive_mutex();
    return *mutex;
}

void Singletons::_add(Destroyer destroyer) {
    [[maybe_unused]] static const int registered = std::atexit(&destroyAll);
    destroyers().push_back(destroyer);
}

void Singletons::_remove(Destroyer destroyer) {
    const std::lock_guard lock(_mutex());
    std::erase(destroyers(), destroyer);
}

void Singletons::destroyAll() {
    while (true) {
        Ref::drainAutoreleasePool();
        std::unique_lock lock(_mutex());
        if (destroyers().empty()) return;
        // Not popped here: destroyInstance takes its own entry off through _remove, which is what
        // ends the loop.
        const Destroyer destroy = destroyers().back();
        // A destructor may wait for a thread that is asking for another singleton.
        lock.unlock();
        destroy();
    }
}
