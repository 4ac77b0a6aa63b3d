#pragma once

#include <utility>

#include "protocols/TableParser.h"
#include "quillmark/Columns.h"

namespace quillmark {

/// The first cell of a change in an update message.
namespace tableName {
inline constexpr std::string_view kOffers = "OFFER";
inline constexpr std::string_view kAccounts = "ACCT";
inline constexpr std::string_view kOrders = "ORDER";
inline constexpr std::string_view kTrades = "TRADE";
inline constexpr std::string_view kClosedTrades = "CLSDTRADE";
inline constexpr std::string_view kMessages = "MAIL";
inline constexpr std::string_view kInstruments = "INSTRMT";
}  // namespace tableName

/// The second cell of a change, of which only the first character counts.
constexpr QmkUpdateType parseUpdateKind(std::string_view text) {
    if (text.starts_with('U')) return QmkUpdateType::UPDATE;
    if (text.starts_with('I')) return QmkUpdateType::INSERT;
    if (text.starts_with('D')) return QmkUpdateType::DELETE;
    return QmkUpdateType::UNKNOWN;
}

/// Walks a list of changes: rows made of a table's name, the kind of change and then the table's columns.
class AChangeProcessor : public ITokenizerCallback {
public:
    bool onCell(std::size_t row, std::size_t cell, std::string_view text) final {
        if (cell == kTableCell) {
            table_ = text;
        } else if (cell == kKindCell) {
            parser_ = selectParser(row, table_, text);
        } else if (parser_) {
            parser_->onDataCell(cell - kFirstColumnCell, text);
        }
        return true;
    }

    bool onEndRow(std::size_t row) final {
        ATableParser* const parser = std::exchange(parser_, nullptr);
        return !parser || parser->onEndRow(row);
    }

protected:
    ~AChangeProcessor() = default;

    /// The parser for the columns of the row that begins with these two cells; null to ignore them.
    virtual ATableParser* selectParser(std::size_t row, std::string_view table, std::string_view kind) = 0;

private:
    enum Cell : std::size_t { kTableCell, kKindCell, kFirstColumnCell };

    // Of the current row.
    std::string_view table_;
    ATableParser* parser_ = nullptr;
};

}  // namespace quillmark
