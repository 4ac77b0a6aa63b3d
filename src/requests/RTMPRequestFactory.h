#pragma once

#include <memory>
#include <utility>

#include "requests/RequestFactoryBase.h"

namespace quillmark {

/// The request factory of the RTMP dialect, which has offers but neither trading nor price history.
class RTMPRequestFactory final : public RequestFactoryBase {
public:
    explicit RTMPRequestFactory(std::shared_ptr<wiremsg::IUserSession> session)
        : RequestFactoryBase(std::move(session)) {}

    IQmkRequest* createTableRefreshRequest(QmkTableType table) override;
    QmkRef<BaseRequest> createCommandRequest(NyrCommandCode code) override;

    IQmkRequest* createMarketDataSnapshotRequest(const char*, IQmkTimeframe*, int) override {
        return nullptr;
    }
    void setMarketDataSnapshotRange(IQmkRequest*, double, double, bool) override {}
    IQmkRequest* createTableRefreshRequestByAccount(QmkTableType, const char*) override { return nullptr; }
    IQmkRequest* createRequestFromValueMap(IQmkValueMap*) override { return nullptr; }
    IQmkValueMap* createValueMap() override { return nullptr; }
};

}  // namespace quillmark
