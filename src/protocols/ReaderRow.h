#pragma once

#include <type_traits>
#include <utility>

#include "stores/OfferRowFactory.h"

namespace quillmark {

/// The row for a parsed record. It is a reader's until a live table stores it.
/// Null for an offer whose instrument is unknown.
template <class Row>
QmkRef<Row> createReaderRow(typename Row::Data&& data, InstrumentsTable& instruments) {
    if constexpr (std::is_same_v<Row, OfferRow>) {
        return OfferRowFactory(instruments).createRow(std::move(data), /*readerRow=*/true);
    } else {
        return qmkMake<Row>(std::move(data), /*readerRow=*/true);
    }
}

}  // namespace quillmark
