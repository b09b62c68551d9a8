// The named system mutex that marks a running program: created with initial ownership, held until the
// process ends, and reported as existing (ERROR_ALREADY_EXISTS) while any live process holds it.
#pragma once

#include "win/wintypes.h"

namespace win {

// Creates the mutex `name`, or opens it when a live process holds it already; GetLastError() then gives
// ERROR_ALREADY_EXISTS, else ERROR_SUCCESS. The handle holds the mutex until CloseHandle or the end of
// the process; a lock left by a process that has ended does not count. `security` is unused (nullptr);
// `initialOwner` is accepted as given, since the mutex only marks a running program. 0 on failure.
HANDLE CreateMutexA(void* security, BOOL initialOwner, const char* name);

// The result code of the last CreateMutexA of this thread.
DWORD GetLastError();
// Sets the code GetLastError() reports.
void SetLastError(DWORD code);

} // namespace win
