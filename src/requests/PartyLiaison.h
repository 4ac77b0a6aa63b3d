#pragma once

#include <string>
#include <string_view>

namespace quillmark {

/// Makes the parties text, which tells the server which broker and which client a command comes from.
class PartyLiaison {
public:
    /// `clientTag` must outlive this object.
    explicit PartyLiaison(std::string_view clientTag) : clientTag_(clientTag) {}

    std::string buildParties() const;

private:
    std::string_view clientTag_;
};

}  // namespace quillmark
