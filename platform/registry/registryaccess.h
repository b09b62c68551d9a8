// The operations that every registry interface (Win32 calls, TRegistry, TRegIniFile) shares, each one
// step on the current store: key paths are "HKEY_CURRENT_USER\Lexaro\setting".
#pragma once

#include "registry/regvalue.h"

#include <QString>

#include <optional>

namespace registry::access {

// `base` + "\" + `subKey` (a leading "\" of `subKey` is dropped; an empty `subKey` gives `base`);
// empty when the result is no valid key path.
QString join(const QString& base, const QString& subKey);
// Whether the key exists.
bool keyExists(const QString& path);
// Creates the key when missing; true when it was created.
bool createKey(const QString& path);
// The value, or nullopt when the key or the value is missing.
std::optional<RegValue> value(const QString& path, const QString& name);
// Whether the name and the value can be kept in the Windows-1250 file.
bool storable(const QString& path, const QString& name, const RegValue& value);
// Sets the value (creating the key); throws RegistryError when it cannot be kept.
void setValue(const QString& path, const QString& name, const RegValue& value);
// Removes the value; false when it was not there (nothing is written then).
bool deleteValue(const QString& path, const QString& name);

} // namespace registry::access
