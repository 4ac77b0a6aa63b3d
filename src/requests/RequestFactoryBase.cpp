#include "requests/RequestFactoryBase.h"

#include <utility>

#include "requests/TimeFrameCollection.h"

namespace quillmark {

RequestFactoryBase::RequestFactoryBase(std::shared_ptr<wiremsg::IUserSession> session)
    : timeFrames_(qmkMake<TimeFrameCollection>()), session_(std::move(session)) {}

const RequestFactoryBase::TableRefresh* RequestFactoryBase::findTableRefresh(QmkTableType table) {
    using enum NyrCommandCode;
    static constexpr TableRefresh kRefreshes[] = {
        {QmkTableType::OFFERS, Offers, true, SystemProperties},
        {QmkTableType::ACCOUNTS, Accounts, true, std::nullopt},
        {QmkTableType::ORDERS, Orders, false, Orders},
        {QmkTableType::TRADES, Trades, true, TradesOfAccount},
        {QmkTableType::CLOSED_TRADES, ClosedTrades, true, ClosedTradesOfAccount},
        {QmkTableType::MESSAGES, Messages, false, std::nullopt},
    };
    for (const TableRefresh& refresh : kRefreshes) {
        if (refresh.table == table) return &refresh;
    }
    return nullptr;
}

}  // namespace quillmark
