#include "protocols/PreEventResponseListener.h"

#include <utility>

#include "protocols/ChangeProcessor.h"
#include "protocols/InstrumentUpdates.h"
#include "requests/Response.h"

namespace quillmark {

void PreEventResponseListener::attach(QmkRef<TablesManager> manager,
                                      std::shared_ptr<const UnchangedMarker> marker) {
    login_.set(std::make_shared<const Login>(Login{std::move(manager), std::move(marker)}));
}

void PreEventResponseListener::onTablesUpdates(IQmkResponse* response) {
    const Response* const update = Response::from(response);
    // Nearly every message is a tick, which this search spares the lock and the walk.
    if (!update || update->getPayload().find(tableName::kInstruments) == std::string::npos) return;
    if (const auto login = login_.get()) {
        applyInstrumentUpdates(update->getPayload(), *login->marker, login->manager->instruments());
    }
}

}  // namespace quillmark
