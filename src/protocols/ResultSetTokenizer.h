#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace quillmark {

/// The row of a table or of an update message that holds no data.
inline constexpr std::size_t kHeaderRow = 0;

/// Consumes a result set. Rows and cells count from 0. Answering false ends the walk at once.
class ITokenizerCallback {
public:
    /// `text` is a view into the walked text.
    virtual bool onCell(std::size_t row, std::size_t cell, std::string_view text) = 0;
    virtual bool onEndRow(std::size_t row) = 0;

protected:
    ~ITokenizerCallback() = default;
};

/// Walks a result set: rows that end with "\n", of cells that end with ";". There is no quoting, and the last
/// separator of a row or of the text may be missing. A blank line takes a row number but is not reported.
class CResultSetTokenizer {
public:
    explicit CResultSetTokenizer(std::string_view text) : text_(text) {}

    /// A template, so that the calls to a final class are inlined.
    template <std::derived_from<ITokenizerCallback> Callback>
    void tokenize(Callback& callback) const {
        const auto isSeparator = [](char c) { return c == ';' || c == '\n'; };
        const char* position = text_.data();
        const char* const end = position + text_.size();
        for (std::size_t row = 0; position != end; ++row) {
            std::size_t cell = 0;
            for (; position != end && *position != '\n'; ++cell) {
                const char* const cellEnd = std::find_if(position, end, isSeparator);
                if (!callback.onCell(row, cell, {position, cellEnd})) return;
                position = cellEnd != end && *cellEnd == ';' ? cellEnd + 1 : cellEnd;
            }
            if (cell > 0 && !callback.onEndRow(row)) return;
            if (position != end) ++position;
        }
    }

private:
    std::string_view text_;
};

}  // namespace quillmark
