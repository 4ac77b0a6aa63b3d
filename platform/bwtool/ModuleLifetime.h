#pragma once

namespace bwtool {

#ifdef _WIN32
/// For a DLL's entry point as it loads: keeps `module` mapped until the process ends, because threads of its
/// own may still be finishing when the host unloads it. False if the system refuses, and the load must then
/// fail. On Linux the linker's `nodelete` flag does this.
[[nodiscard]] bool pinModule(void* module);
#endif

/// Whether the process is ending, as Windows says while it runs what is left on the ending thread: that
/// thread's fiber-local actions, then the unload of each DLL. It has ended every other thread by then,
/// perhaps inside a lock, so nothing may wait for one; nor does anything need freeing. Always false on Linux:
/// there the ending thread's own end actions never run, and the unload runs while the other threads still do,
/// so that a lock that one of them holds is still given back.
bool processIsEnding();

}  // namespace bwtool
