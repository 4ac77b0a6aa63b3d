#pragma once

#include <quillmark/Quillmark2.h>

// Reads all that an application could, and requires every figure to be finite.

namespace quillmark::fuzz {

/// Gives `response` to every reader, whatever its type.
void inspectResponse(IQmkResponseReaderFactory& readers, IQmkResponse* response);

void inspectLiveTables(IQmkTableManager& manager);

}  // namespace quillmark::fuzz
