#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "wiremsg/Server.h"

// How the simulated broker writes. It shares nothing with the library, so that a test cannot pass merely
// because both make the same mistake.

namespace sim {

using Message = std::shared_ptr<const wiremsg::IFieldGroup>;

/// The shortest text that reads back exactly, without an exponent.
std::string number(double value);

/// One line of a result set from its cells by rising column number; the others are empty.
std::string row(std::initializer_list<std::pair<int, std::string>> cells);

/// A message from its texts by tag.
Message message(const char* type, const wiremsg::Properties& fields);

/// "U60": update rows under a header with the present time.
Message update(const std::string& rows);

/// "U55", with further named values.
Message reply(const std::string& requestId, const std::string& payload, wiremsg::Properties values = {});

/// "U52".
Message reject(const std::string& requestId, const std::string& reason);

/// "W2": one quote.
Message level2Quote(const std::string& offerId, double bid, double ask);

/// The named values of a "U54" command.
wiremsg::Properties namedValuesOf(const wiremsg::IFieldGroup& command);

}  // namespace sim
