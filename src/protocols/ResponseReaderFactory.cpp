#include "protocols/ResponseReaderFactory.h"

#include "protocols/Dialect.h"
#include "protocols/NyrResponseReaderFactory.h"
#include "protocols/RTMPResponseReaderFactory.h"

namespace quillmark {

IQmkOffersTableResponseReader* ResponseReaderFactory::createOffersTableReader(IQmkResponse* response) {
    Response* const own = Response::from(response);
    if (!own) return nullptr;
    if (own->getType() == QmkResponseType::TABLES_UPDATES) {
        if (const auto delegate = getDelegate()) return delegate->createOffersTableReader(response);
    } else if (own->getType() != QmkResponseType::OFFERS_TABLE) {
        return nullptr;
    }
    if (!manager_) return nullptr;
    auto reader = qmkMake<OffersTableReader>();
    return readOffers(*own, manager_->instruments(), *reader) ? reader.detach() : nullptr;
}

void ResponseReaderFactory::setDelegate(QmkRef<ResponseReaderFactory> delegate) {
    const std::scoped_lock lock(mutex_);
    std::swap(delegate_, delegate);  // The old one is let go outside the lock.
}

QmkRef<ResponseReaderFactory> ResponseReaderFactory::getDelegate() const {
    const std::scoped_lock lock(mutex_);
    return delegate_;
}

QmkRef<ResponseReaderFactory> createResponseReaderFactory(std::string_view protocolName) {
    if (isRtmp(protocolName)) return qmkMake<RTMPResponseReaderFactory>();
    return qmkMake<NyrResponseReaderFactory>(std::make_shared<const UnchangedMarker>());
}

}  // namespace quillmark
