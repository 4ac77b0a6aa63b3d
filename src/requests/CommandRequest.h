#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "requests/BaseRequest.h"
#include "requests/NyrCommandCode.h"
#include "wire/NamedValue.h"

namespace quillmark {

class CTradeSessionRequest;
class CTradeSessionRequestBatch;

/// A command of the table protocol, or a tree of them. A tree goes out as one batch of its leaves, each with
/// the code of the root; the fields of a request that has children are not sent.
class CommandRequest : public BaseRequest {
public:
    using Children = std::vector<QmkRef<CommandRequest>>;

    CommandRequest(std::string id, NyrCommandCode code);

    int getChildrenCount() override;
    IQmkRequest* getChildRequest(int index) override;
    OwnedGroup createFieldGroup(wiremsg::IUserSession& session) const override;

    const Children& getChildren() const { return children_; }
    /// Compares names without regard to case, as the server does.
    bool hasParam(std::string_view name) const;

    /// Only for its maker, before the request is handed out.
    /// @{
    /// Appends a field, or replaces the value of the one with exactly this name.
    void setParam(std::string_view name, std::string_view value);
    void addChild(QmkRef<CommandRequest> child) { children_.push_back(std::move(child)); }
    /// @}

private:
    QmkRef<Response> wrapReply(const CVELTResponse& reply) const override;

    QmkRef<CTradeSessionRequest> createTradeSessionRequest(NyrCommandCode code) const;
    void appendToBatch(CTradeSessionRequestBatch& batch, NyrCommandCode code) const;

    const NyrCommandCode code_;
    std::vector<NamedValue> params_;
    Children children_;
};

}  // namespace quillmark
