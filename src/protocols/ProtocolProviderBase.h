#pragma once

#include <utility>

#include "protocols/IProtocolProvider.h"

namespace quillmark {

/// What the providers of the two dialects share.
class ProtocolProviderBase : public IProtocolProvider {
public:
    QmkRef<RequestFactoryBase> getRequestFactory() final { return requestFactory_; }
    QmkRef<ResponseReaderFactory> getResponseReaderFactory() final { return readerFactory_; }
    std::shared_ptr<const UnchangedMarker> getNonChangedValue() final { return marker_; }

    std::size_t fillTradeDesk(TradeDesk& desk, const std::vector<NyrCommandCode>& codes,
                              const std::vector<std::string>& texts) final {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            loadReply(desk, codes[i], i < texts.size() ? std::string_view(texts[i]) : std::string_view());
        }
        return codes.size();
    }

protected:
    ProtocolProviderBase(QmkRef<RequestFactoryBase> requestFactory,
                         QmkRef<ResponseReaderFactory> readerFactory, std::shared_ptr<UnchangedMarker> marker)
        : requestFactory_(std::move(requestFactory)),
          readerFactory_(std::move(readerFactory)),
          marker_(std::move(marker)) {}

    virtual void loadReply(TradeDesk& desk, NyrCommandCode code, std::string_view text) = 0;

    void appendRequest(std::vector<QmkRef<BaseRequest>>& requests, NyrCommandCode code) const {
        if (auto request = requestFactory_->createCommandRequest(code))
            requests.push_back(std::move(request));
    }

    UnchangedMarker& marker() const { return *marker_; }

private:
    const QmkRef<RequestFactoryBase> requestFactory_;
    const QmkRef<ResponseReaderFactory> readerFactory_;
    const std::shared_ptr<UnchangedMarker> marker_;
};

}  // namespace quillmark
