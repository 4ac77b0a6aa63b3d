#pragma once

#include <string>

namespace quillmark {

/// What the application logs in with.
struct LoginData {
    std::string user;
    std::string password;
    std::string url;
    std::string connection;
};

/// The answer to TRADING_SESSION_REQUESTED.
struct TradingSessionChoice {
    std::string id;
    std::string pin;
};

}  // namespace quillmark
