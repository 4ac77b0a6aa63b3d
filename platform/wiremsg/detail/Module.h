#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "wiremsg/Server.h"

namespace wiremsg::detail {

class Peer;

/// What the module keeps for the process: settings, servers, and the connections whose threads are running.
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

    /// Starts the delivery thread of `peer` and gives its server; null, and no thread, when there is none.
    std::shared_ptr<IServer> open(const std::shared_ptr<Peer>& peer);

    std::atomic<bool> async{true};

private:
    void runDeliveryThread(const std::shared_ptr<Peer>& peer);

    mutable std::mutex mutex_;  // Guards everything below.
    std::condition_variable threadEnded_;
    bool initialised_ = false;
    Settings settings_;
    std::map<std::string, std::shared_ptr<IServer>> servers_;
    std::set<std::shared_ptr<Peer>> running_;
};

}  // namespace wiremsg::detail
