#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "quillmark/QmkRef.h"
#include "quillmark/Responses.h"

namespace quillmark {

/// A session's response listeners in calling order. Safe from any thread.
/// A change makes a new list, so a message takes its snapshot without copying.
class ResponseListenerList {
public:
    using Listeners = std::vector<QmkRef<IQmkResponseListener>>;

    std::shared_ptr<const Listeners> snapshot() const {
        const std::scoped_lock lock(mutex_);
        return listeners_;
    }

    void prepend(IQmkResponseListener& listener);
    void append(IQmkResponseListener& listener);
    /// Its first entry only.
    void remove(const IQmkResponseListener& listener);
    void clear();

private:
    template <class Change>
    void change(Change apply);

    mutable std::mutex mutex_;
    std::shared_ptr<const Listeners> listeners_ = std::make_shared<const Listeners>();  // Guarded by mutex_.
};

}  // namespace quillmark
