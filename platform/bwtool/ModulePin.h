#pragma once

namespace bwtool {

/// Keeps the module that holds `address` mapped until the process ends, because threads of its own may still
/// be finishing when the host unloads it. On Linux the linker's `nodelete` flag does this already.
void pinModuleOf(const void* address);

}  // namespace bwtool
