// Construction and 4-byte reading of registry values.
#include "registry/regvalue.h"

#include <QtEndian>

namespace registry {

// A REG_SZ value keeps its text and leaves `data` empty. Other readers tell a REG_SZ apart by its
// empty `data`.
RegValue RegValue::string(const QString& text)
{
    return RegValue{REG_SZ, text, QByteArray()};
}

RegValue RegValue::dword(win::DWORD number)
{
    // A DWORD is stored as exactly 4 little-endian bytes, which number() reads back; for example,
    // 1 becomes 01 00 00 00.
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return RegValue{REG_DWORD, QString(), bytes};
}

RegValue RegValue::raw(win::DWORD type, const QByteArray& bytes)
{
    return RegValue{type, QString(), bytes};
}

std::optional<win::DWORD> RegValue::number() const
{
    // A REG_SZ value keeps text, not bytes, so it never yields a number; a value of any other type
    // with exactly 4 bytes does.
    if (type == REG_SZ || data.size() != 4)
        return std::nullopt;
    return qFromLittleEndian<win::DWORD>(data.constData());
}

} // namespace registry
