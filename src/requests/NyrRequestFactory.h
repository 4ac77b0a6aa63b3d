#pragma once

#include <memory>

#include "requests/RequestFactoryBase.h"

namespace quillmark {

class CommandParamCatalog;

/// The request factory of the table protocol.
class NyrRequestFactory final : public RequestFactoryBase {
public:
    explicit NyrRequestFactory(std::shared_ptr<wiremsg::IUserSession> session);

    IQmkRequest* createMarketDataSnapshotRequest(const char* instrument, IQmkTimeframe* timeframe,
                                                 int count) override;
    void setMarketDataSnapshotRange(IQmkRequest* request, double from, double to,
                                    bool includeWeekends) override;
    IQmkRequest* createTableRefreshRequest(QmkTableType table) override;
    IQmkRequest* createTableRefreshRequestByAccount(QmkTableType table, const char* accountID) override;
    IQmkRequest* createRequestFromValueMap(IQmkValueMap* map) override;
    IQmkValueMap* createValueMap() override;
    QmkRef<BaseRequest> createCommandRequest(NyrCommandCode code) override;

private:
    const std::shared_ptr<const CommandParamCatalog> catalog_;
};

}  // namespace quillmark
