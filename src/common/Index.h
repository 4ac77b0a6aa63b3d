#pragma once

#include <cstddef>
#include <iterator>

namespace quillmark {

/// Whether an index from the application lies inside `items`.
template <class Container>
constexpr bool hasIndex(const Container& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(items);
}

/// The size of `items` as the public interfaces give it.
template <class Container>
constexpr int countOf(const Container& items) {
    return static_cast<int>(std::size(items));
}

/// The object at `index` of a list of `QmkRef`, with a reference for the application; null when out of range.
template <class Container>
auto* handOutAt(const Container& items, int index) {
    return hasIndex(items, index) ? typename Container::value_type(items[index]).detach() : nullptr;
}

}  // namespace quillmark
