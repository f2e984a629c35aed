#pragma once

#include <atomic>
#include <mutex>

/// The list of living singletons.
class Singletons {
public:
    /// Destroys every singleton, the last one completed first. Runs at exit; tests call it to stand for a restart.
    static void destroyAll();

private:
    template <typename T>
    friend class Singleton;

    using Destroyer = void (*)();
    static std::recursive_mutex& _mutex();
    static void _add(Destroyer destroyer);
    static void _remove(Destroyer destroyer);
};

/// Gives a class `getInstance`: `class UserInfo : public Singleton<UserInfo> { friend Singleton; ... void _init(); };`
/// The object is made on first use, and is visible to its own thread before its optional `_init` runs.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (T* instance = m_ready.load(std::memory_order_acquire)) return instance;
        const std::lock_guard lock(Singletons::_mutex());
        if (!m_instance) {
            m_instance = new T();
            m_instance->_init();
            Singletons::_add(&destroyInstance);
            m_ready.store(m_instance, std::memory_order_release);
        }
        return m_instance;
    }

    /// The object when it exists, without making it.
    static T* peekInstance() { return m_ready.load(std::memory_order_acquire); }

    /// The object stays reachable while its destructor runs, so that it can wait for its threads.
    static void destroyInstance() {
        T* instance = peekInstance();
        if (!instance) return;
        Singletons::_remove(&destroyInstance);
        delete instance;
        const std::lock_guard lock(Singletons::_mutex());
        m_instance = nullptr;
        m_ready.store(nullptr, std::memory_order_release);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    void _init() {}

private:
    static inline T* m_instance = nullptr;
    static inline std::atomic<T*> m_ready = nullptr;
};
