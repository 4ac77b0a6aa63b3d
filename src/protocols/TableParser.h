#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "protocols/CellMap.h"
#include "protocols/ResultSetTokenizer.h"

namespace quillmark {

/// Reads the rows of one table: from a result set with a header, or one by one from an update message.
class ATableParser : public ITokenizerCallback {
public:
    bool onCell(std::size_t row, std::size_t cell, std::string_view text) override {
        if (row != kHeaderRow) onDataCell(cell, text);
        return true;
    }

    virtual void onDataCell(std::size_t column, std::string_view text) = 0;

protected:
    ~ATableParser() = default;
};

/// Turns each row into a record and gives it to a sink. A row without any column makes no record.
template <class Data>
class TTableParser : public ATableParser {
public:
    using Sink = std::function<void(Data&&)>;

    TTableParser(const CellMap<Data>& cells, Sink sink) : cells_(cells), sink_(std::move(sink)) {}
    virtual ~TTableParser() = default;

    void onDataCell(std::size_t column, std::string_view text) override {
        cells_[column].field.read(text, record());
    }

    bool onEndRow(std::size_t /*row*/) final {
        if (record_) sink_(std::move(*record_));
        record_.reset();
        return true;
    }

protected:
    /// That of the current row.
    Data& record() { return record_ ? *record_ : record_.emplace(); }

private:
    const CellMap<Data>& cells_;
    Sink sink_;
    std::optional<Data> record_;
};

/// Gives `sink` the record of every row after the header. The header is not checked.
template <class Data>
void parseTable(std::string_view text, const CellMap<Data>& cells, typename TTableParser<Data>::Sink sink) {
    TTableParser<Data> parser(cells, std::move(sink));
    CResultSetTokenizer(text).tokenize(parser);
}

}  // namespace quillmark
