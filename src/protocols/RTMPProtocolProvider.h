#pragma once

#include "protocols/ProtocolProviderBase.h"

namespace quillmark {

/// The provider of the RTMP dialect.
class RTMPProtocolProvider final : public ProtocolProviderBase {
public:
    explicit RTMPProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session);

    void createInitRequests(std::vector<QmkRef<BaseRequest>>* requests,
                            std::vector<NyrCommandCode>& codes) override;

private:
    void loadReply(TradeDesk& desk, NyrCommandCode code, std::string_view text) override;
};

}  // namespace quillmark
