#include "requests/NyrRequestFactory.h"

#include <utility>

#include "common/Numbers.h"
#include "common/Text.h"
#include "requests/CommandRequestBuilder.h"
#include "requests/FixRequest.h"
#include "requests/TimeFrameCollection.h"
#include "wire/GroupWriting.h"

namespace quillmark {

NyrRequestFactory::NyrRequestFactory(std::shared_ptr<wiremsg::IUserSession> session)
    : RequestFactoryBase(std::move(session)), catalog_(CommandParamCatalog::instance()) {}

IQmkRequest* NyrRequestFactory::createMarketDataSnapshotRequest(const char* instrument,
                                                                IQmkTimeframe* timeframe, int count) {
    const auto session = getSession();
    if (!session || !instrument || !timeframe) return nullptr;

    auto message = qmkShare(new CMarketDataRequest);
    message->setRequestId(newRequestId(*session));
    message->setMDReqID(message->getRequestId());
    message->setSubscriptionType(kSnapshotOnly);
    message->setEntryTypes(CMarketDataRequest::kAsk);
    message->addSymbol(instrument);
    message->setTimeframe(toPeriodCode(*timeframe));
    // The period code alone does not tell "H4" from "H1".
    if (timeframe->getSize() != 1 && timeframe->getUnit() != QmkTimeframeUnit::MINUTE) {
        message->setTimeframeId(textOrEmpty(timeframe->getID()));
    }
    message->setTradingSessionID(kDefaultTradingSessionId);
    message->setTradingSessionSubID("PriceServer");
    message->setReplyMsgType(msgType::kResponse);
    message->setCount(count);
    message->setMarketDepth(count);
    return qmkMake<FixRequest>(std::move(message)).detach();
}

void NyrRequestFactory::setMarketDataSnapshotRange(IQmkRequest* request, double from, double to,
                                                   bool includeWeekends) {
    if (auto* history = dynamic_cast<FixRequest*>(request)) history->setRange(from, to, includeWeekends);
}

IQmkRequest* NyrRequestFactory::createTableRefreshRequest(QmkTableType table) {
    const auto session = getSession();
    const TableRefresh* refresh = findTableRefresh(table);
    if (!session || !refresh) return nullptr;

    auto request = qmkMake<CommandRequest>(newRequestId(*session), refresh->code);
    if (refresh->needsTraderId) request->setParam(wireName::kTraderId, intToString(session->getTraderID()));
    return request.detach();
}

IQmkRequest* NyrRequestFactory::createTableRefreshRequestByAccount(QmkTableType table,
                                                                   const char* accountID) {
    const auto session = getSession();
    const TableRefresh* refresh = findTableRefresh(table);
    if (!session || !accountID || !refresh || !refresh->byAccountCode) return nullptr;

    auto request = qmkMake<CommandRequest>(newRequestId(*session), *refresh->byAccountCode);
    request->setParam(getWireParameterName(Param::AccountID), accountID);
    return request.detach();
}

IQmkRequest* NyrRequestFactory::createRequestFromValueMap(IQmkValueMap* map) {
    lastError_.clear();
    const auto session = getSession();
    const ValueMap* values = ValueMap::from(map);
    if (!session || !values) return nullptr;

    CommandRequestBuilder builder(*session, *catalog_, *values);
    QmkRef<CommandRequest> request = builder.build();
    if (!request) lastError_ = builder.getError();
    return request.detach();
}

IQmkValueMap* NyrRequestFactory::createValueMap() { return qmkMake<ValueMap>().detach(); }

QmkRef<BaseRequest> NyrRequestFactory::createCommandRequest(NyrCommandCode code) {
    using enum NyrCommandCode;
    const auto session = getSession();
    const bool isLoginCommand = code == SystemProperties || code == MarginRequirements || code == Instruments;
    if (!session || !isLoginCommand) return nullptr;
    return qmkMake<CommandRequest>(newRequestId(*session), code);
}

}  // namespace quillmark
