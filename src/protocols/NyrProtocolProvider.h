#pragma once

#include "protocols/ProtocolProviderBase.h"

namespace quillmark {

/// The provider of the table protocol.
class NyrProtocolProvider final : public ProtocolProviderBase {
public:
    explicit NyrProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session);

    void createInitRequests(std::vector<QmkRef<BaseRequest>>* requests,
                            std::vector<NyrCommandCode>& codes) override;

private:
    NyrProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session,
                        const std::shared_ptr<UnchangedMarker>& sharedMarker);

    void loadReply(TradeDesk& desk, NyrCommandCode code, std::string_view text) override;
    void loadSystemProperties(TradeDesk& desk, std::string_view text);
};

}  // namespace quillmark
