#pragma once

#include <utility>

#include "quillmark/QmkRef.h"
#include "wire/CZNYRTradeSessionRequest.h"

namespace quillmark {

/// Several commands of the table protocol in one message, "U54.Batch.Req".
class CTradeSessionRequestBatch final : public CZNYRTradeSessionRequest {
public:
    FixObjectType getType() const override { return FixObjectType::BATCH_REQUEST; }
    bool isBatch() const override { return true; }

    /// Null without members. The batch takes on the command code of its first member.
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;

    void addRequest(QmkRef<CTradeSessionRequest> member) { members_.add(std::move(member)); }
    int getRequestCount() const { return members_.size(); }
    CTradeSessionRequest& getRequest(int index) const { return *members_[index]; }

    bool getBatchFlag() const { return batchFlag_; }
    void setBatchFlag(bool flag) { batchFlag_ = flag; }

private:
    bwtool::TVector<QmkRef<CTradeSessionRequest>> members_;
    bool batchFlag_ = false;
};

}  // namespace quillmark
