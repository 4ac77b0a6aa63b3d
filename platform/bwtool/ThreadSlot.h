#pragma once

#include <utility>

#include "bwtool/ModuleLifetime.h"

namespace bwtool {
namespace detail {

/// A value of each thread's own, kept by the system, and an action that the system runs with a thread's
/// value, if it is not null, when the thread ends. Made once for each slot and never destroyed.
class ThreadKey {
public:
    using Action = void (*)(void*);

    explicit ThreadKey(Action atThreadEnd);
    ThreadKey(const ThreadKey&) = delete;
    ThreadKey& operator=(const ThreadKey&) = delete;

#ifdef _WIN32
    void* get() const;
#endif
    void set(void* value) const;

private:
    unsigned long key_;
};

}  // namespace detail

/// A pointer of each thread's own. When a thread that set it ends, `atThreadEnd` runs once with its value,
/// and the slot reads null on that thread from then on: a destructor that runs later on the same thread
/// starts afresh and never sees what was given back. The thread that ends the process, and the threads that
/// end with it, give nothing back.
///
/// No `thread_local` object with a destructor serves here, because some compilers free the storage of
/// such objects before their destructors run.
template <class T, void (*atThreadEnd)(T*)>
class ThreadSlot {
public:
#ifdef _WIN32
    static T* get() { return static_cast<T*>(key().get()); }
    /// Leaves the slot as it was if it throws.
    static void set(T* value) { key().set(value); }

private:
    // Fiber-local storage outlives the emulated thread-local storage of the thread, so it holds the value.
    // Windows runs the ending thread's actions at the end of the process too, after it has ended the others.
    static void end(void* value) {
        if (!processIsEnding()) atThreadEnd(static_cast<T*>(value));
    }
#else
    static T* get() { return value_; }

    /// Leaves the slot as it was if it throws.
    static void set(T* value) {
        // The system's key only has to be set for `end` to run; the value itself is quicker to read here.
        if (!value_ && value) key().set(&kArmed);
        value_ = value;
    }

private:
    // The system runs it after the thread's C++ objects are destroyed and before their storage is freed.
    static void end(void* /*armed*/) {
        if (T* const value = std::exchange(value_, nullptr)) atThreadEnd(value);
    }

    static inline constinit char kArmed = 0;
    static inline thread_local constinit T* value_ = nullptr;
#endif

    static const detail::ThreadKey& key() {
        static const auto* const kKey = new detail::ThreadKey(&end);
        return *kKey;
    }
};

}  // namespace bwtool
