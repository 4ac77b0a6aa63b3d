/*
 * Keeps names and values in a vector that is searched from the front, and completes it from a
 * second list of defaults. One mutex guards both lists, so a reader sees a replaced list only with
 * its defaults already in it.
 */
#include "stores/SystemProperties.h"

#include "common/Index.h"

namespace quillmark {

void SystemPropertiesData::addMissing(const SystemPropertiesData& defaults) {
    for (const auto& [name, value] : defaults.pairs_) {
        // `find` also sees what this loop has appended, so a name repeated in `defaults` is added
        // once, with its first value.
        if (!find(name)) add(name, value);
    }
}

const std::string* SystemPropertiesData::find(std::string_view name) const {
    for (const auto& [candidate, value] : pairs_) {
        if (candidate == name) return &value;
    }
    return nullptr;
}

// The text belongs to the list and is used after the lock is gone, so it relies on no later
// `replace` or `setDefaults`.
const char* SystemProperties::findProperty(const char* name) {
    const std::scoped_lock lock(mutex_);
    const std::string* const value = name ? data_.find(name) : nullptr;
    return value ? value->c_str() : nullptr;
}

const char* SystemProperties::getProperty(int index, const char*& value) {
    const std::scoped_lock lock(mutex_);
    const bool exists = hasIndex(data_.pairs(), index);
    value = exists ? data_.pairs()[index].second.c_str() : nullptr;
    return exists ? data_.pairs()[index].first.c_str() : nullptr;
}

int SystemProperties::size() {
    const std::scoped_lock lock(mutex_);
    return countOf(data_.pairs());
}

std::optional<std::string> SystemProperties::find(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    const std::string* const value = data_.find(name);
    return value ? std::optional(*value) : std::nullopt;
}

void SystemProperties::replace(SystemPropertiesData data) {
    const std::scoped_lock lock(mutex_);
    data.addMissing(defaults_);
    data_ = std::move(data);
}

void SystemProperties::setDefaults(SystemPropertiesData defaults) {
    const std::scoped_lock lock(mutex_);
    defaults_ = std::move(defaults);
    // Names already present keep their values, even those that came from earlier defaults, until
    // the next `replace`.
    data_.addMissing(defaults_);
}

}  // namespace quillmark
