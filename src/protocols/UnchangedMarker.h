#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace quillmark {

/// The text that the server puts in a cell of an instrument's update to say that its value stays. A reconnect
/// may change it while messages are being read. Safe from any thread.
class UnchangedMarker {
public:
    /// Counts as a marker even when the server names another.
    static constexpr std::string_view kStandard = "!=";

    std::string get() const {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

    /// An empty text is an ordinary value, so it leaves the marker as it is.
    void set(std::string_view text) {
        const std::scoped_lock lock(mutex_);
        if (!text.empty()) text_ = text;
    }

private:
    mutable std::mutex mutex_;
    std::string text_{kStandard};  // Guarded by mutex_.
};

}  // namespace quillmark
