#pragma once

#include <quillmark/Quillmark2.h>

#include <cstdint>
#include <utility>

namespace quillmark::bench {

/// Counts the changes that a table announces, for as long as it lives.
class ChangeCounter {
public:
    explicit ChangeCounter(QmkRef<IQmkTable> table) : table_(std::move(table)) {
        table_->subscribeUpdate(QmkUpdateType::UPDATE, listener_.get());
    }
    ~ChangeCounter() { table_->unsubscribeUpdate(QmkUpdateType::UPDATE, listener_.get()); }

    std::int64_t count() const { return listener_->changes; }

private:
    struct Listener final : TThreadSafeAddRefImpl<IQmkTableListener> {
        void onAdded(const char* /*key*/, IQmkRow* /*row*/) override {}
        void onChanged(const char* /*key*/, IQmkRow* /*row*/) override { ++changes; }
        void onDeleted(const char* /*key*/, IQmkRow* /*row*/) override {}
        void onStatusChanged(QmkTableStatus /*status*/) override {}
        void onEachRow(const char* /*key*/, IQmkRow* /*row*/) override {}

        std::int64_t changes = 0;
    };

    const QmkRef<IQmkTable> table_;
    const QmkRef<Listener> listener_ = qmkMake<Listener>();
};

}  // namespace quillmark::bench
