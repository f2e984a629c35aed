#include "engine/base/Ref.h"

#include <vector>

namespace {

// Never destroyed: singletons autorelease while the process exits.
std::vector<Ref*>& autoreleasePool() {
    static auto* pool = new std::vector<Ref*>();
    return *pool;
}

}  // namespace

void Ref::release() {
    if (--referenceCount > 0) return;
    // A destructor may hold the dying object for a moment; that must not delete it again.
    referenceCount = 1;
    delete this;
}

void Ref::autorelease() {
    autoreleasePool().push_back(this);
}

void Ref::drainAutoreleasePool() {
    while (!autoreleasePool().empty()) {
        for (Ref* object : std::exchange(autoreleasePool(), {})) object->release();
    }
}
