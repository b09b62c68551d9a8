// The class library's settings file kept in the registry: HKEY_CURRENT_USER\<name>, one subkey per
// section, values by name.
#pragma once

#include <QString>

namespace registry {

class TRegIniFile {
public:
    // Opens HKEY_CURRENT_USER\`fileName` (the application title), creating it when missing and the
    // store can be written; a store that cannot be read or written is reported by the reads and writes.
    explicit TRegIniFile(const QString& fileName);

    // The root's path below HKEY_CURRENT_USER.
    QString FileName() const { return m_fileName; }
    // The value `ident` of `section` read as an integer (decimal, or hexadecimal after "$" or "0x"): 0
    // is false, any other integer true; a missing section or value, or a text that is no integer, gives
    // `defaultValue`.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    // Writes "1" or "0" as REG_SZ, creating the section when missing.
    void WriteBool(const QString& section, const QString& ident, bool value);
    // The text of `ident` in `section`, or `defaultValue` when missing.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    // Writes a REG_SZ value, creating the section when missing.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // The integer of `ident` in `section`, or `defaultValue` when missing or no integer.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    // Writes the integer as REG_SZ text.
    void WriteInteger(const QString& section, const QString& ident, int value);

private:
    QString sectionPath(const QString& section) const;

    QString m_fileName;
};

} // namespace registry
