#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bwtool/BoundException.h"

namespace bwtool {

/// A list that throws `BoundException` for an index outside it.
template <class T>
class TVector {
public:
    TVector() = default;
    TVector(std::initializer_list<T> items) : items_(items) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    const T& operator[](int index) const {
        if (index < 0 || index >= size()) throw BoundException();
        return items_[index];
    }

    /// The index of the first item that equals `wanted`, or -1.
    template <class Wanted>
    int indexOf(const Wanted& wanted) const {
        const auto found = std::find(begin(), end(), wanted);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// Appends an item made from `arguments`.
    template <class... Arguments>
    T& add(Arguments&&... arguments) {
        return items_.emplace_back(std::forward<Arguments>(arguments)...);
    }

    void reserve(int count) { items_.reserve(count); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

/// Owns its items, which may be null.
template <class T>
using TPtrVector = TVector<std::unique_ptr<T>>;

using TStrVector = TVector<std::string>;

}  // namespace bwtool
