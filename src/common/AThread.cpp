#include "common/AThread.h"

#include <system_error>

namespace quillmark::threading {

bool AThread::start() {
    const std::scoped_lock lock(mutex_);
    if (started_) return true;
    try {
        std::thread thread(&AThread::threadProc, shared_from_this());
        threadId_ = thread.get_id();
        thread.detach();
    } catch (const std::system_error&) {
        return false;
    }
    started_ = true;
    return true;
}

bool AThread::stop(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const auto hasEnded = [this] { return threadId_ == std::thread::id(); };
    if (hasEnded()) return true;
    stopRequested_ = true;
    return threadId_ == std::this_thread::get_id() || ended_.wait_for(lock, timeout, hasEnded);
}

void AThread::threadProc() {
    const int result = run();
    const std::scoped_lock lock(mutex_);
    threadId_ = {};
    stopRequested_ = false;
    started_ = result == kRunOnce;
    ended_.notify_all();
}

}  // namespace quillmark::threading
