#pragma once

namespace quillmark {

/// Marks a stretch in which the library may call the application on this thread. Whatever the application
/// calls from there must not wait for other callbacks to end: they may be waiting for this one.
class CallbackScope {
public:
    CallbackScope() { ++depth_; }
    ~CallbackScope() { --depth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    static bool isActive() { return depth_ > 0; }

private:
    static inline thread_local constinit int depth_ = 0;
};

/// Runs one callback of the application. An exception has nowhere to go on a thread of the library, and must
/// not cut short a calculation or the calls to the other listeners, so it is dropped.
template <class Callback>
void callApplication(Callback&& callback) {
    try {
        callback();
    } catch (...) {
    }
}

}  // namespace quillmark
