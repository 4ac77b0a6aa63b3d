#pragma once

#include <memory>
#include <vector>

#include "quillmark/Tables.h"
#include "tables/ISessionLink.h"

namespace quillmark {

class TablesManager;

/// Sends the refresh requests of one manager and turns their answers into rows and statuses.
/// Guarded by the table lock. Any status that it sets may call a listener that ends the login.
class TableRefresher {
public:
    explicit TableRefresher(TablesManager& manager);
    ~TableRefresher();

    void refresh(QmkTableType type, const std::shared_ptr<ISessionLink>& session);

    /// The login has ended, so no answer will come.
    void failOutstanding();

private:
    struct Refresh;
    class ResponseListener;

    bool requestTable(const std::shared_ptr<Refresh>& refresh, IQmkRequestFactory& factory);
    bool requestOrders(const std::shared_ptr<Refresh>& refresh, IQmkRequestFactory& factory);
    void send(const std::shared_ptr<Refresh>& refresh, IQmkRequest& request);
    void onAnswer(ResponseListener& listener, IQmkResponse* reply);
    void finish(ResponseListener& listener, bool succeeded);
    bool isOutstanding(const ResponseListener& listener) const;
    void setStatus(QmkTableType type, QmkTableStatus status);

    TablesManager& manager_;
    std::vector<QmkRef<ResponseListener>> outstanding_;
};

}  // namespace quillmark
