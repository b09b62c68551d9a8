// The class library's registry object: a root key, one open key at a time, string and integer values.
#pragma once

#include "registry/winreg.h"

#include <QString>

namespace registry {

// Failures of writes raise RegistryError; reads of missing values raise it too, as the class library
// does, so callers check ValueExists first where a value may be missing.
class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // The root that OpenKey works under (HKEY_CURRENT_USER unless changed); set it before OpenKey.
    HKEY RootKey = HKEY_CURRENT_USER;

    // Opens `key` under the root (a leading "\" is allowed), or under the open key when `key` is a
    // relative path and a key is open; with `canCreate` a missing key is created. False when missing.
    bool OpenKey(const QString& key, bool canCreate);
    // Closes the open key (nothing when none is open).
    void CloseKey();
    // The path of the open key below the root, as spelled when opened; empty when none is open.
    QString CurrentPath() const;
    // Whether `key` exists under the root.
    bool KeyExists(const QString& key) const;

    // Whether the open key has the value `name` ("" = the default value).
    bool ValueExists(const QString& name) const;
    // Writes a REG_SZ value into the open key.
    void WriteString(const QString& name, const QString& value);
    // The REG_SZ value `name`; empty when it is missing; an error when it is of another type.
    QString ReadString(const QString& name) const;
    // Writes a REG_DWORD value into the open key.
    void WriteInteger(const QString& name, int value);
    // The REG_DWORD value `name`; an error when it is missing or of another type.
    int ReadInteger(const QString& name) const;
    // Removes a value of the open key; false when it was not there.
    bool DeleteValue(const QString& name);

private:
    QString fullPath(const QString& key) const;
    QString requireOpen() const;

    QString m_currentPath;
    bool m_open = false;
};

} // namespace registry
