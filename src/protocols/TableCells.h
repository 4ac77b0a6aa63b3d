#pragma once

#include "protocols/CellMap.h"
#include "rows/AccountData.h"
#include "rows/ClosedTradeData.h"
#include "rows/MessageData.h"
#include "rows/OfferData.h"
#include "rows/OrderData.h"
#include "rows/TradeData.h"
#include "stores/AccountsPropertiesTable.h"
#include "stores/InstrumentRecord.h"

// The columns of the server's tables, which are the same in a reply and in an update.

namespace quillmark {

extern const CellMap<OfferData> kOfferCells;
extern const CellMap<AccountData> kAccountCells;
extern const CellMap<OrderData> kOrderCells;
extern const CellMap<TradeData> kTradeCells;
extern const CellMap<ClosedTradeData> kClosedTradeCells;
extern const CellMap<MessageData> kMessageCells;         ///< With the text as it was sent.
extern const CellMap<MessageData> kDecodedMessageCells;  ///< With the text ready to show.
extern const CellMap<AccountPropertiesData> kAccountPropertiesCells;
extern const CellMap<InstrumentRecord> kInstrumentCells;

}  // namespace quillmark
