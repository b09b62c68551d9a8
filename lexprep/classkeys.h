// The registry state of the word processor's document and template classes on which in-place hosting
// rests: "EditFlags" set and "BrowserFlags" removed under each class key, and the read-back of
// "Word.Document.8".
#pragma once

#include "registry/winreg.h"

#include <array>

// The four class keys under HKEY_CLASSES_ROOT, in the order they are written.
inline constexpr std::array<const char*, 4> WordClassKeys = {"Word.Document.6", "Word.Document.8",
                                                             "Word.Template.6", "Word.Template.8"};
// The "EditFlags" value written: opening such files counts as safe, with no confirmation.
inline constexpr registry::DWORD SafeEditFlags = 0x00010000;

// The value written, set before the writes.
extern registry::DWORD EditFlagsValue;
// The key open at the moment (0: none); each key is closed right after use.
extern registry::HKEY KeyHandle;
// "BrowserFlags" of "Word.Document.8" as read back in the current run (0: absent or not 4 bytes).
extern registry::DWORD BrowserFlagsRead;
// "EditFlags" of "Word.Document.8" as read back in the current run (0: absent or not 4 bytes).
extern registry::DWORD EditFlagsRead;

// Sets "EditFlags" to EditFlagsValue (REG_DWORD) and deletes "BrowserFlags" under each class key that
// opens for writing; a key that does not open is left alone. Registry errors are let out.
void WriteClassKeys();
// Sets BrowserFlagsRead and EditFlagsRead afresh from "Word.Document.8" (both 0 when the key does not
// open). Registry errors are let out.
void ReadBackDocumentKey();
