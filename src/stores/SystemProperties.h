#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/RefCounted.h"
#include "quillmark/ReplyReaders.h"

namespace quillmark {

/// Names and values in the server's order. Of two with the same name the first counts.
class SystemPropertiesData {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    void add(std::string_view name, std::string_view value) { pairs_.emplace_back(name, value); }

    /// Appends each of `defaults` whose name is not here yet.
    void addMissing(const SystemPropertiesData& defaults);

    /// By exact name; null when absent.
    const std::string* find(std::string_view name) const;

    const Pairs& pairs() const { return pairs_; }

private:
    Pairs pairs_;
};

/// The server's properties. Safe from any thread.
///
/// The one that an application gets is never changed, so the texts that it hands out stay valid. The trade
/// desk's own is replaced after a reconnect: the library reads it through `find`, which copies.
class SystemProperties final : public TThreadSafeAddRefImpl<IQmkSystemPropertiesReader> {
public:
    explicit SystemProperties(SystemPropertiesData data = {}) : data_(std::move(data)) {}

    const char* findProperty(const char* name) override;
    const char* getProperty(int index, const char*& value) override;
    int size() override;

    std::optional<std::string> find(std::string_view name) const;

    /// Replaces the whole list and completes it with the defaults, in one step.
    void replace(SystemPropertiesData data);

    /// Completes the list with `defaults`, now and after every `replace`.
    void setDefaults(SystemPropertiesData defaults);

private:
    mutable std::mutex mutex_;  // Guards everything below.
    SystemPropertiesData data_;
    SystemPropertiesData defaults_;
};

}  // namespace quillmark
