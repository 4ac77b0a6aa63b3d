#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/Client.h"

namespace quillmark::test {

/// What brings a callback about. The pointers are only lent, so that a callback's release is the last one.
struct Stage {
    sim::Broker& broker;
    IQmkSession* session;
    IQmkTable* trades;  ///< Null before a login.
};

/// One kind of callback, and the way to bring it about.
struct Occasion {
    enum class Start { LoggedOut, WithOneTrade };

    /// As `nameOf` gives it for a session status.
    std::string callback;
    Start start;
    /// Whether requests go out from inside that callback.
    bool connected;
    void (*provoke)(const Stage&);
    sim::BrokerSettings settings;
    /// The application serialises its callbacks with one lock, which the callback holds while it acts; before
    /// the occasion, a price update's callback on another link has begun to wait for that lock.
    bool anotherLinkWaits = false;

    friend void PrintTo(const Occasion& occasion, std::ostream* out) { *out << occasion.callback; }
};

/// One for each session status.
std::vector<Occasion> statusOccasions();

/// The failed login, and the callbacks of responses and of the trades table.
std::vector<Occasion> otherOccasions();

/// The CONNECTED of a reconnect, which closed the price link whose callback waits.
std::vector<Occasion> occasionsBesideAWaitingLink();

/// Brings `client` to where `occasion` starts, and leaves no status unread and no message under way.
void prepare(Client& client, const Occasion& occasion);

/// Opens a trade, or closes the one that is given. Does nothing without a request factory.
void sendOrder(IQmkSession& session, const char* closedTradeId = nullptr);

/// Whether the caller's reference to `object` is the only one.
inline bool isSoleOwner(IAddRef& object) {
    object.addRef();
    return object.release() == 1;
}

}  // namespace quillmark::test
