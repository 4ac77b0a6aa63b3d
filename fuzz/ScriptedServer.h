#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "wiremsg/Server.h"

namespace quillmark::fuzz {

/// Lets one client in and says what it is told to. It has no price link.
class ScriptedServer final : public wiremsg::IServer {
public:
    /// `loginData`, by command code, replaces texts from the simulated broker's books.
    ScriptedServer(const std::string& dialect, const wiremsg::Properties& loginData);

    void push(const wiremsg::IFieldGroup& message);

    /// Answers every request with `text` from now on.
    void answerWith(std::string_view text);

private:
    std::optional<wiremsg::Greeting> onConnect(const std::shared_ptr<wiremsg::IPeer>& peer) override;
    wiremsg::LoginAnswer onLogin(const std::shared_ptr<wiremsg::IPeer>& peer,
                                 const wiremsg::LoginRequest& request) override;
    void onMessage(const std::shared_ptr<wiremsg::IPeer>& peer, const wiremsg::IFieldGroup& request) override;

    wiremsg::Grant grant_;  // Never changed after the constructor.

    std::mutex mutex_;  // Guards everything below.
    std::weak_ptr<wiremsg::IPeer> peer_;
    std::string answer_ = "0;\n";
};

}  // namespace quillmark::fuzz
