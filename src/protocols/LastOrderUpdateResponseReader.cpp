#include "protocols/LastOrderUpdateResponseReader.h"

#include <utility>

#include "common/Text.h"
#include "protocols/ChangeProcessor.h"
#include "protocols/TableCells.h"

namespace quillmark {
namespace {

/// Unlike in an update message, the whole cell counts and its case does not.
QmkUpdateType parseKind(std::string_view text) {
    if (equalsIgnoreCase(text, "U")) return QmkUpdateType::UPDATE;
    if (equalsIgnoreCase(text, "I")) return QmkUpdateType::INSERT;
    if (equalsIgnoreCase(text, "D")) return QmkUpdateType::DELETE;
    return QmkUpdateType::UNKNOWN;
}

}  // namespace

class LastOrderUpdateResponseReader::LastOrderUpdatesParser final : public AChangeProcessor {
public:
    explicit LastOrderUpdatesParser(LastOrderUpdateResponseReader& reader)
        : reader_(reader), parser_(kOrderCells, [&reader](OrderData&& order) {
              reader.order_ = qmkMake<OrderRow>(std::move(order), /*readerRow=*/true);
          }) {}

private:
    ATableParser* selectParser(std::size_t row, std::string_view /*table*/, std::string_view kind) override {
        if (row == kHeaderRow) return nullptr;
        reader_.kind_ = parseKind(kind);
        reader_.order_.reset();  // This row's kind must not end up beside an earlier row's order.
        return &parser_;
    }

    LastOrderUpdateResponseReader& reader_;
    TTableParser<OrderData> parser_;
};

LastOrderUpdateResponseReader::LastOrderUpdateResponseReader(std::string_view text) {
    LastOrderUpdatesParser parser(*this);
    CResultSetTokenizer(text).tokenize(parser);
}

}  // namespace quillmark
