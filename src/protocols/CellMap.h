#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "protocols/Field.h"

namespace quillmark {

/// Which column of a result set fills which field of its record. The columns not listed are ignored.
template <class Data>
class CellMap {
public:
    struct Cell {
        std::size_t column = 0;
        Field<Data> field;
        std::uint32_t unchangedBit = 0;  ///< For a column that an update may mark as unchanged.
    };

    constexpr CellMap(std::initializer_list<Cell> cells) {
        for (const Cell& cell : cells) put(cell);
    }

    /// The same map, but for one column.
    constexpr CellMap with(const Cell& cell) const {
        CellMap changed = *this;
        changed.put(cell);
        return changed;
    }

    const Cell& operator[](std::size_t column) const { return cells_[std::min(column, kColumns)]; }

    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    static constexpr std::size_t kColumns = 60;

    constexpr void put(const Cell& cell) {
        if (cell.column >= kColumns) throw "raise kColumns";  // Every map is constexpr, so the build fails.
        cells_[cell.column] = cell;
    }

    std::array<Cell, kColumns + 1> cells_{};  // By column. The last stays empty, for all that lie beyond.
};

}  // namespace quillmark
