// The class library's registry settings file: sections as subkeys of HKEY_CURRENT_USER\<name>.
#include "registry/treginifile.h"

#include "registry/registryaccess.h"
#include "registry/registryerror.h"
#include "registry/registrytree.h"

#include <optional>

namespace registry {

namespace {

// The framework's reading of an integer text: leading blanks, an optional sign, decimal digits or
// hexadecimal ones after "$" or "0x"; nothing after the digits; 32-bit range.
std::optional<int> integerOf(const QString& text)
{
    QString s = text;
    while (s.startsWith(QLatin1Char(' ')) || s.startsWith(QLatin1Char('\t')))
        s.remove(0, 1);
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty() || s.size() > 10)
        return std::nullopt;
    for (QChar c : s)
        if (!(c.isDigit() && c.unicode() < 128) && !(base == 16 && QStringLiteral("abcdefABCDEF").contains(c)))
            return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = s.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qlonglong value = negative ? -magnitude : magnitude;
    // Hexadecimal texts fill all 32 bits ($FFFFFFFF is -1), as the framework reads them.
    if (base == 16 && value >= 0 && value <= 0xFFFFFFFFLL)
        return static_cast<int>(static_cast<quint32>(value));
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

TRegIniFile::TRegIniFile(const QString& fileName) : m_fileName(fileName)
{
    const QString root = access::join(CurrentUserName, m_fileName);
    if (root.isEmpty())
        throw RegistryError(QStringLiteral("A(z) „%1” nem lehet registry kulcs neve.").arg(m_fileName));
    // The class library opens its root without looking at the result: a store that cannot be written
    // still gives its values (or the defaults), and each write reports its own failure.
    try {
        access::createKey(root);
    } catch (const RegistryError&) {
    }
}

QString TRegIniFile::sectionPath(const QString& section) const
{
    const QString path = access::join(access::join(CurrentUserName, m_fileName), section);
    if (path.isEmpty())
        throw RegistryError(QStringLiteral("A(z) „%1” nem lehet registry kulcs neve.").arg(section));
    return path;
}

QString TRegIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    const std::optional<RegValue> value = access::value(sectionPath(section), ident);
    if (!value)
        return defaultValue;
    if (value->type == REG_SZ && value->data.isEmpty())
        return value->text;
    if (const auto number = value->number(); value->type == REG_DWORD && number)
        return QString::number(*number);
    return defaultValue;
}

void TRegIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    access::setValue(sectionPath(section), ident, RegValue::string(value));
}

int TRegIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    const std::optional<RegValue> value = access::value(sectionPath(section), ident);
    if (!value)
        return defaultValue;
    if (const auto number = value->number(); value->type == REG_DWORD && number)
        return static_cast<int>(*number);
    if (value->type != REG_SZ || !value->data.isEmpty())
        return defaultValue;
    return integerOf(value->text).value_or(defaultValue);
}

void TRegIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool TRegIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace registry
