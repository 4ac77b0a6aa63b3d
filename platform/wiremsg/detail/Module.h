#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bwtool/JoinedThread.h"
#include "wiremsg/Server.h"

namespace wiremsg::detail {

class Peer;

/// What the module keeps for the process: settings, servers, and the delivery thread of each connection until
/// it is joined.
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

    /// Joins the delivery thread of `peer`, which has been closed, if it has one: it ends once a delivery
    /// that is under way has returned. On that thread itself, the thread is joined once it has ended.
    void joinDeliveryThread(const std::shared_ptr<Peer>& peer);

    std::atomic<bool> async{true};

private:
    struct Delivery {
        bwtool::JoinedThread thread;
        bool running = true;  // Until the thread has delivered its last.
    };

    void runDeliveryThread(const std::shared_ptr<Peer>& peer);

    mutable std::mutex mutex_;  // Guards everything below.
    std::condition_variable deliveryEnded_;
    bool initialised_ = false;
    Settings settings_;
    std::map<std::string, std::shared_ptr<IServer>> servers_;
    std::map<std::shared_ptr<Peer>, Delivery> deliveries_;
};

}  // namespace wiremsg::detail
