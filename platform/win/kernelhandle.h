// The layout of the kernel handles that the platform calls give out: a kind tag over a number (the
// process id of a process handle, the lock descriptor of a mutex handle).
#pragma once

#include "win/wintypes.h"

namespace win::detail {

enum class HandleKind : quintptr { None = 0, Process = 1, Mutex = 2 };

inline constexpr int HandleKindShift = 40;

inline HANDLE makeHandle(HandleKind kind, quintptr number)
{
    return (static_cast<quintptr>(kind) << HandleKindShift) | number;
}

inline HandleKind kindOf(HANDLE handle)
{
    const quintptr kind = handle >> HandleKindShift;
    return kind == 1 || kind == 2 ? static_cast<HandleKind>(kind) : HandleKind::None;
}

inline quintptr numberOf(HANDLE handle)
{
    return handle & ((quintptr(1) << HandleKindShift) - 1);
}

} // namespace win::detail
