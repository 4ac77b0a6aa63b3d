/*
 * Builds small desks for the trading tests. The properties are set before the instrument is added,
 * and the offer ID and symbol of the given instrument are overwritten, so a test refers to it as X
 * whatever it passed in.
 */
#pragma once

#include <utility>

#include "trading/TradeDesk.h"

namespace quillmark::test {

using Properties = SystemPropertiesData::Pairs;

inline void setProperties(TradeDesk& desk, const Properties& properties) {
    SystemPropertiesData data;
    for (const auto& [name, value] : properties) data.add(name, value);
    desk.systemProperties().replace(std::move(data));
}

/// A desk that knows `instrument` as "X", with offer ID 1234567.
inline QmkRef<TradeDesk> makeDesk(int systemType, const Properties& properties,
                                  InstrumentRecord instrument = {.tradingStatus = "O"}) {
    auto desk = qmkMake<TradeDesk>(systemType);
    setProperties(*desk, properties);
    instrument.offerID = "1234567";
    instrument.symbol = std::string("X");
    desk->tablesManager().instruments().add(instrument);
    return desk;
}

}  // namespace quillmark::test
