#pragma once

namespace quillmark::test {

/// How many of the threads that the process's code started are running now: all but the process's first, and
/// on Windows none that the system or GoogleTest started. -1 when they cannot be counted.
int runningThreads();

}  // namespace quillmark::test
