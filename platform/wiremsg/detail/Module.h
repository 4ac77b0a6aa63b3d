#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "wiremsg/Server.h"

namespace wiremsg::detail {

class Peer;

/// What the module keeps for the process: settings, servers, and the connections that deliver, for `finalize`
/// to close. Each delivery thread belongs to its connection.
class Module {
public:
    /// Never destroyed, because delivery threads may outlive static destruction.
    static Module& instance();

    void init();
    void finalize(bool wait);

    Settings settings() const;

    template <class Change>
    void changeSettings(Change change) {
        const std::scoped_lock lock(mutex_);
        change(settings_);
    }

    /// A null `server` takes the URL out.
    void setServer(const std::string& url, std::shared_ptr<IServer> server);

    /// The server of `peer`'s URL; null when there is none, or the module is finalized.
    std::shared_ptr<IServer> open(const Peer& peer) const;

    /// Lists `peer`, whose delivery thread has started, for `finalize`.
    void addDelivering(const std::shared_ptr<Peer>& peer);

    std::atomic<bool> async{true};

private:
    mutable std::mutex mutex_;  // Guards everything below.
    bool initialised_ = false;
    Settings settings_;
    std::map<std::string, std::shared_ptr<IServer>> servers_;
    std::vector<std::weak_ptr<Peer>> delivering_;  // With those that have gone since.
};

}  // namespace wiremsg::detail
