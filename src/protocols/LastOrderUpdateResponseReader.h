#pragma once

#include <string_view>

#include "common/RefCounted.h"
#include "quillmark/ReplyReaders.h"
#include "rows/OrderRow.h"

namespace quillmark {

/// The last of the changes that follow the reply's header.
class LastOrderUpdateResponseReader final : public TThreadSafeAddRefImpl<IQmkLastOrderUpdateResponseReader> {
public:
    explicit LastOrderUpdateResponseReader(std::string_view text);

    QmkUpdateType getUpdateType() override { return kind_; }
    IQmkOrderRow* getOrder() override { return QmkRef(order_).detach(); }

private:
    class LastOrderUpdatesParser;

    QmkUpdateType kind_ = QmkUpdateType::UNKNOWN;
    QmkRef<OrderRow> order_;
};

}  // namespace quillmark
