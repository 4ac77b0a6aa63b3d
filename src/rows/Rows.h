#pragma once

#include "rows/AccountRow.h"
#include "rows/ClosedTradeRow.h"
#include "rows/MessageRow.h"
#include "rows/OfferRow.h"
#include "rows/OrderRow.h"
#include "rows/SummariesRow.h"
#include "rows/TradeRow.h"
