#pragma once

#include <cmath>

namespace quillmark {

/// A side for which the server has sent no price shows 0.
inline bool isPrice(double price) { return price > 0 && std::isfinite(price); }

/// Stores a computed figure. One that is no finite number could not be computed, and leaves the last in
/// place.
template <auto Field, class Row>
void storeFigure(Row& row, double figure) {
    if (std::isfinite(figure)) row.template store<Field>(figure);
}

}  // namespace quillmark
