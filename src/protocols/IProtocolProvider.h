#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocols/ResponseReaderFactory.h"
#include "protocols/UnchangedMarker.h"
#include "requests/RequestFactoryBase.h"
#include "trading/TradeDesk.h"

namespace quillmark {

/// Everything that differs between the two dialects, for one login. Safe from any thread.
class IProtocolProvider {
public:
    virtual ~IProtocolProvider() = default;

    virtual QmkRef<RequestFactoryBase> getRequestFactory() = 0;
    virtual QmkRef<ResponseReaderFactory> getResponseReaderFactory() = 0;

    /// Appends the codes of the replies that a trade desk needs and, unless `requests` is null, the requests
    /// that bring them. A request that cannot be made is left out.
    virtual void createInitRequests(std::vector<QmkRef<BaseRequest>>* requests,
                                    std::vector<NyrCommandCode>& codes) = 0;

    /// Loads the reply text of each code in turn, so the instruments must come before the offers. A missing
    /// text counts as empty, and a code that the dialect does not load is ignored. Gives the number of codes.
    virtual std::size_t fillTradeDesk(TradeDesk& desk, const std::vector<NyrCommandCode>& codes,
                                      const std::vector<std::string>& texts) = 0;

    /// Always the same object, whose text `fillTradeDesk` may change.
    virtual std::shared_ptr<const UnchangedMarker> getNonChangedValue() = 0;
};

/// The provider of the dialect that the login property "TransportProvider" names.
std::shared_ptr<IProtocolProvider> createProtocolProvider(std::string_view transportName,
                                                          std::shared_ptr<wiremsg::IUserSession> session);

}  // namespace quillmark
