#pragma once

#include "quillmark/rows/AccountRow.h"
#include "quillmark/rows/ClosedTradeRow.h"
#include "quillmark/rows/MessageRow.h"
#include "quillmark/rows/OfferRow.h"
#include "quillmark/rows/OrderRow.h"
#include "quillmark/rows/SummaryRow.h"
#include "quillmark/rows/TradeRow.h"
