// The Win32 registry calls of the programs: keys opened by handle under HKEY_CLASSES_ROOT and
// HKEY_CURRENT_USER, REG_SZ and REG_DWORD values, ERROR_SUCCESS or an error code as result.
// Names and REG_SZ data are the program's own text (UTF-8); the file keeps them in Windows-1250.
// A registry file that cannot be read or written (malformed, no rights) raises RegistryError, since a
// result code cannot say which file and line is wrong.
#pragma once

#include "registry/regvalue.h"
#include "win/wintypes.h"

#include <QtGlobal>

namespace registry {

using win::BYTE;
using win::DWORD;
using win::LONG;

// An open registry key; the two roots are always open.
using HKEY = quintptr;
using REGSAM = DWORD;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens `subKey` under `key` (nullptr or "": the key itself); ERROR_FILE_NOT_FOUND when it is missing.
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// Opens `subKey` under `key`, creating it (and the keys above it) when missing; `disposition` (may be
// nullptr) tells which. `reserved`, `keyClass`, `options` and `security` are unused.
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition);
// Sets value `name` (nullptr or "": the default value) of an open key: REG_SZ data is NUL-terminated
// text, REG_DWORD 4 bytes, any other type kept as its bytes. ERROR_ACCESS_DENIED without KEY_SET_VALUE;
// ERROR_INVALID_DATA for text that Windows-1250 cannot hold.
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// Reads value `name`: its type into *type, its bytes (REG_SZ with its NUL) into `data` when they fit
// into *size bytes; *size becomes the length of the value. ERROR_FILE_NOT_FOUND when it is missing,
// ERROR_MORE_DATA when it does not fit (nothing copied), ERROR_ACCESS_DENIED without KEY_QUERY_VALUE.
// `data` may be nullptr to ask only for the type and length.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
// Removes value `name`; a value that is absent already is no error.
LONG RegDeleteValueA(HKEY key, const char* name);
// Closes a key opened by the calls above (closing a root does nothing).
LONG RegCloseKey(HKEY key);

} // namespace registry
