// Processes: opening one by id, ending it, closing kernel handles, the current process id, pausing.
#pragma once

#include "win/wintypes.h"

#include <optional>

namespace win {

inline constexpr DWORD PROCESS_TERMINATE = 0x0001;
inline constexpr DWORD PROCESS_ALL_ACCESS = 0x1F0FFF;

// A handle to the running process `processId`, or 0 when there is none; `access` and `inheritHandle`
// are accepted as given (a handle here always allows termination).
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);
// Ends the process of `process` at once (SIGKILL for another process, _exit for this one).
BOOL TerminateProcess(HANDLE process, UINT exitCode);
// Closes a process or mutex handle; closing a mutex handle gives the mutex up.
BOOL CloseHandle(HANDLE handle);
// The id of this process.
DWORD GetCurrentProcessId();
// Whether `processId` is a running process (a process that has ended but not yet been reaped counts as
// ended).
bool processIsRunning(DWORD processId);
// When the running process `processId` started, in clock ticks after boot (field 22 of
// /proc/<pid>/stat); with its id this names one process, since an id is given again only after its
// process has ended. nullopt when no such process runs.
std::optional<quint64> processStartTime(DWORD processId);
// Pauses the calling thread for `milliseconds` without processing events.
void Sleep(DWORD milliseconds);

} // namespace win
