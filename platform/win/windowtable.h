// The per-user table of top-level windows: a program lists its main windows by class with their
// visibility and process id, and any program finds them by class, as the start-up guards look for a
// running word processor ("OpusApp"). Each entry names its process by id and start time, so an entry
// whose process has ended counts no more, even once the id belongs to another process; such entries
// are dropped.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace win {

// A window of the table; 0 = none.
using HWND = quintptr;

// Lists a top-level window of this process under `className`; its entry goes when unregistered or when
// the process ends.
HWND RegisterTopLevelWindow(const QString& className, bool visible);
// Changes the visibility that the table shows for a window of this process.
void SetTopLevelWindowVisible(HWND window, bool visible);
// Removes a window of this process from the table.
void UnregisterTopLevelWindow(HWND window);
// The first listed window of class `className` (without regard to case) of a running process, visible
// or hidden, or 0. Window titles are not kept: `windowName` must be nullptr (any name finds nothing).
HWND FindWindowA(const char* className, const char* windowName);
// Whether `window` is listed and visible.
bool IsWindowVisible(HWND window);
// The id of the process owning `window` into *processId (when not null); returns a non-zero thread id,
// or 0 (and process id 0) for a window that is not listed.
uint32_t GetWindowThreadProcessId(HWND window, uint32_t* processId);

} // namespace win
