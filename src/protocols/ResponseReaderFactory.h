#pragma once

#include <mutex>
#include <string_view>
#include <utility>

#include "common/RefCounted.h"
#include "protocols/TableResponseReader.h"
#include "quillmark/ReaderFactory.h"
#include "requests/Response.h"
#include "tables/TablesManager.h"

namespace quillmark {

/// What the reader factories of the two dialects share. Without a table manager, whatever needs the
/// instruments, the margins or the tables answers null or false.
class ResponseReaderFactory : public TThreadSafeAddRefImpl<IQmkResponseReaderFactory> {
public:
    IQmkOffersTableResponseReader* createOffersTableReader(IQmkResponse* response) final;

    /// Stores the rows of a refresh reply in their live table. False when the reply is no table's, there is
    /// no such table, or the dialect cannot read it.
    virtual bool fillTable(IQmkResponse& response) = 0;

    /// Only before other threads know the factory.
    void setTablesManager(QmkRef<TablesManager> manager) { manager_ = std::move(manager); }

    /// Leaves the prices of updates to the factory of a price session that speaks the other dialect; with
    /// null, reads them itself again.
    void setDelegate(QmkRef<ResponseReaderFactory> delegate);

protected:
    TablesManager* tablesManager() const { return manager_.get(); }

    /// Adds the offers of an OFFERS_TABLE reply, or of an update, to `reader`. False when the dialect has no
    /// prices in a response of that form.
    virtual bool readOffers(Response& response, InstrumentsTable& instruments, OffersTableReader& reader) = 0;

private:
    QmkRef<ResponseReaderFactory> getDelegate() const;

    QmkRef<TablesManager> manager_;
    mutable std::mutex mutex_;
    QmkRef<ResponseReaderFactory> delegate_;  // Guarded by mutex_.
};

/// The factory of that dialect, with neither table manager nor delegate.
QmkRef<ResponseReaderFactory> createResponseReaderFactory(std::string_view protocolName);

}  // namespace quillmark
