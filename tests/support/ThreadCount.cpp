#include "support/ThreadCount.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which these need.
#include <tlhelp32.h>
#include <winternl.h>
#else
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#endif

namespace quillmark::test {

#ifdef _WIN32
namespace {

/// Whether `threadId` is one that the process's C++ code started, with the C runtime, as std::thread does:
/// those begin neither in ntdll, as the system's do (its thread pool's workers), nor in the program's own
/// image, as its main thread does and GoogleTest's watchers, which it starts for each thread that uses an
/// assertion and which end with that thread.
bool isStartedByTheCode(DWORD threadId) {
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    if (!thread) return false;
    void* start = nullptr;
    const NTSTATUS status =
        NtQueryInformationThread(thread, ThreadQuerySetWin32StartAddress, &start, sizeof start, nullptr);
    CloseHandle(thread);
    HMODULE module = nullptr;
    return status >= 0 &&
           GetModuleHandleExW(
               GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
               static_cast<LPCWSTR>(start), &module) &&
           module != GetModuleHandleW(L"ntdll.dll") && module != GetModuleHandleW(nullptr);
}

}  // namespace

int runningThreads() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    const DWORD process = GetCurrentProcessId();
    int count = 0;
    THREADENTRY32 entry{.dwSize = sizeof(THREADENTRY32)};
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process && isStartedByTheCode(entry.th32ThreadID)) ++count;
    }
    CloseHandle(snapshot);
    return count;
}
#else
namespace {

/// The kernel's flag of a task that has begun to end (`PF_EXITING`, in the ninth field of its stat).
constexpr unsigned long kExiting = 0x4;

/// Whether the task has not begun to end. The kernel wakes a thread's joiner on the thread's way out, before
/// it takes the task off the list, so a joined thread may still be listed for a moment, but as ending; one
/// that is gone by now cannot be read.
bool isRunning(const std::filesystem::path& task) {
    std::array<char, 512> text{};
    std::FILE* const stat = std::fopen((task / "stat").c_str(), "r");
    if (!stat) return false;
    const std::size_t length = std::fread(text.data(), 1, text.size() - 1, stat);
    std::fclose(stat);
    // The state and the numbers follow the name, which is in parentheses and may hold any character.
    const char* const nameEnd = std::strrchr(text.data(), ')');
    if (!nameEnd || nameEnd + 2 >= text.data() + length) return false;
    char state = 0;
    unsigned long flags = 0;
    if (std::sscanf(nameEnd + 2, "%c %*d %*d %*d %*d %*d %lu", &state, &flags) != 2) return false;
    return state != 'Z' && state != 'X' && (flags & kExiting) == 0;
}

}  // namespace

// Linux starts no thread in a process by itself.
int runningThreads() {
    std::error_code failure;
    int count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", failure), end; !failure && task != end;
         task.increment(failure)) {
        count += isRunning(task->path()) ? 1 : 0;
    }
    return failure ? -1 : count - 1;
}
#endif

}  // namespace quillmark::test
