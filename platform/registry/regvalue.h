// One registry value: its type and its data (text for REG_SZ, raw bytes for every other type).
#pragma once

#include "win/wintypes.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace registry {

inline constexpr win::DWORD REG_NONE = 0;
inline constexpr win::DWORD REG_SZ = 1;
inline constexpr win::DWORD REG_EXPAND_SZ = 2;
inline constexpr win::DWORD REG_BINARY = 3;
inline constexpr win::DWORD REG_DWORD = 4;
inline constexpr win::DWORD REG_MULTI_SZ = 7;

struct RegValue {
    win::DWORD type = REG_SZ;
    // The text of a REG_SZ value.
    QString text;
    // The bytes of any other type, as stored (a REG_DWORD: 4 bytes, little-endian).
    QByteArray data;

    // A REG_SZ value.
    static RegValue string(const QString& text);
    // A REG_DWORD value.
    static RegValue dword(win::DWORD number);
    // A value of another type kept as its bytes.
    static RegValue raw(win::DWORD type, const QByteArray& bytes);

    // The number of a value of exactly 4 bytes (a REG_DWORD, or any other 4-byte value); nullopt else.
    std::optional<win::DWORD> number() const;

    friend bool operator==(const RegValue& a, const RegValue& b) = default;
};

} // namespace registry
