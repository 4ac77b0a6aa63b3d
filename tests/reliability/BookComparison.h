#pragma once

#include <string>

#include "support/Client.h"

namespace quillmark::test {

/// Where the client's live tables and their totals differ from the broker's books, a line each.
std::string differencesFromBooks(const Client& client);

}  // namespace quillmark::test
