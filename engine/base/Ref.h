#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// A reference-counted object. It starts with one reference and deletes itself when the last one goes.
/// Main thread only. Hold one with `RefPtr`; make one with `createRef` or `makeRef`.
class Ref {
public:
    virtual ~Ref() = default;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++referenceCount; }
    void release();
    /// Gives up one reference at the end of the frame.
    void autorelease();
    unsigned getReferenceCount() const { return referenceCount; }

    /// Releases everything autoreleased so far. The director does this at the end of each frame.
    static void drainAutoreleasePool();

protected:
    Ref() = default;
    Ref(const Ref&) {}

private:
    unsigned referenceCount = 1;
};

/// Holds one reference to a `Ref`, and converts to and from the plain pointer.
/// `T` may be only declared wherever the holder is not given an object or read.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* held) : object(held), counted(held) { _retain(); }
    RefPtr(const RefPtr& other) : object(other.object), counted(other.counted) { _retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted) counted->release();
    }

    /// The new object is held before the old one is let go.
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

private:
    void _retain() {
        if (counted) counted->retain();
    }

    T* object = nullptr;
    Ref* counted = nullptr;  // the same object; lets a holder of a forward-declared class be destroyed
};

/// An autoreleased `T`, built by its constructor.
template <typename T, typename... Args>
T* makeRef(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// An autoreleased `T`, default-constructed and set up by its public `init(args...)`; null when that returns false.
template <typename T, typename... Args>
T* createRef(Args&&... args) {
    T* object = makeRef<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}
