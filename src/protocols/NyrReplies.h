#pragma once

#include <string_view>

#include "quillmark/Responses.h"
#include "stores/SystemProperties.h"
#include "tables/TablesManager.h"

// The replies of the table protocol that are read both at login and on request.

namespace quillmark {

/// A header line, and then names and values in turn, each ended by ";" and usually one pair to a line.
SystemPropertiesData parseSystemProperties(std::string_view text);

void parseAccountProperties(std::string_view text, AccountsPropertiesTable& margins);

/// Adds or replaces the rows of a reply of that type in their live table, and removes none. False when the
/// type is no table's, or `manager` keeps no tables.
bool fillLiveTable(QmkResponseType type, std::string_view text, TablesManager& manager);

}  // namespace quillmark
