// The class library's registry object over the shared registry operations.
#include "registry/tregistry.h"

#include "registry/registryaccess.h"
#include "registry/registryerror.h"
#include "registry/registrytree.h"

namespace registry {

namespace {

// Only the two root handles have a path; any other RootKey makes OpenKey, KeyExists and fullPath
// throw RegistryError.
QString rootPath(HKEY root)
{
    if (root == HKEY_CLASSES_ROOT)
        return ClassesRootName;
    if (root == HKEY_CURRENT_USER)
        return CurrentUserName;
    throw RegistryError(QStringLiteral("Ismeretlen registry gyökérkulcs."));
}

[[noreturn]] void wrongType(const QString& name)
{
    throw RegistryError(QStringLiteral("A(z) „%1” registry érték típusa nem megfelelő.").arg(name));
}

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    CloseKey();
}

QString TRegistry::fullPath(const QString& key) const
{
    // A key without a leading "\" is taken below the open key; with no key open, or with the
    // leading "\", it is taken below RootKey. An empty join result is treated as a bad path.
    const bool relative = m_open && !key.startsWith(QLatin1Char('\\'));
    return access::join(relative ? m_currentPath : rootPath(RootKey), key);
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    const QString path = fullPath(key);
    if (path.isEmpty())
        return false;
    // A failing open leaves the previously open key open; with canCreate an existing key is simply
    // opened.
    if (canCreate)
        access::createKey(path);
    else if (!access::keyExists(path))
        return false;
    m_currentPath = path;
    m_open = true;
    return true;
}

void TRegistry::CloseKey()
{
    m_open = false;
    m_currentPath.clear();
}

QString TRegistry::CurrentPath() const
{
    // The stored path starts with the root name, so what follows the first "\" is the part below
    // the root: "HKEY_CURRENT_USER\Lexaro\Win" gives "Lexaro\Win".
    const qsizetype slash = m_currentPath.indexOf(QLatin1Char('\\'));
    return slash < 0 ? QString() : m_currentPath.mid(slash + 1);
}

bool TRegistry::KeyExists(const QString& key) const
{
    // This is always resolved below RootKey, never relative to the open key.
    const QString path = access::join(rootPath(RootKey), key);
    return !path.isEmpty() && access::keyExists(path);
}

QString TRegistry::requireOpen() const
{
    // Every value call goes through here, so none of them touches a root when no key is open.
    if (!m_open)
        throw RegistryError(QStringLiteral("Nincs megnyitott registry kulcs."));
    return m_currentPath;
}

bool TRegistry::ValueExists(const QString& name) const
{
    return access::value(requireOpen(), name).has_value();
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    access::setValue(requireOpen(), name, RegValue::string(value));
}

QString TRegistry::ReadString(const QString& name) const
{
    const std::optional<RegValue> value = access::value(requireOpen(), name);
    if (!value)
        return QString();
    // A REG_SZ that carries bytes in `data`, or a value of any other type, counts as the wrong
    // type and throws.
    if (value->type != REG_SZ || !value->data.isEmpty())
        wrongType(name);
    return value->text;
}

void TRegistry::WriteInteger(const QString& name, int value)
{
    // The int's bits go in unchanged, so -1 is stored as 0xFFFFFFFF and ReadInteger's cast gives
    // -1 back.
    access::setValue(requireOpen(), name, RegValue::dword(static_cast<DWORD>(value)));
}

int TRegistry::ReadInteger(const QString& name) const
{
    const std::optional<RegValue> value = access::value(requireOpen(), name);
    // Unlike ReadString, a missing value throws here; number() also rejects a REG_DWORD whose data
    // is not 4 bytes.
    if (!value || value->type != REG_DWORD || !value->number())
        wrongType(name);
    return static_cast<int>(*value->number());
}

bool TRegistry::DeleteValue(const QString& name)
{
    return access::deleteValue(requireOpen(), name);
}

} // namespace registry
