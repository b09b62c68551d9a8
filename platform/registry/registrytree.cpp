// The registry's keys and values, looked up without regard to case.
#include "registry/registrytree.h"


namespace registry {

namespace {

// Path parts; empty when the path has an empty part or an unknown root.
QStringList partsOf(const QString& path)
{
    // Example: "hkey_current_user\Lexaro" gives the root respelled as CurrentUserName, then
    // Lexaro; a trailing backslash gives an empty last part and so an empty list.
    QStringList parts = path.split(QLatin1Char('\\'));
    if (parts.isEmpty() || RegistryTree::canonicalRoot(parts.first()).isEmpty())
        return {};
    parts.first() = RegistryTree::canonicalRoot(parts.first());
    for (const QString& p : parts)
        if (p.isEmpty())
            return {};
    return parts;
}

// The index of the value `name` in `key`, or -1.
qsizetype placeOf(const RegistryTree::Key& key, const QString& name)
{
    // places maps each case-folded name to its index in values, so names match without regard to
    // case while values keep their order and spelling.
    const auto it = key.places.constFind(name.toCaseFolded());
    return it == key.places.constEnd() ? -1 : static_cast<qsizetype>(*it);
}

} // namespace

QString RegistryTree::canonicalRoot(const QString& root)
{
    if (root.compare(ClassesRootName, Qt::CaseInsensitive) == 0)
        return ClassesRootName;
    if (root.compare(CurrentUserName, Qt::CaseInsensitive) == 0)
        return CurrentUserName;
    return QString();
}

QString RegistryTree::normalPath(const QString& path)
{
    const QStringList parts = partsOf(path);
    // The lowercased path is the key of m_keys, so "HKEY_CURRENT_USER\Lexaro" and
    // "hkey_current_user\LEXARO" find the same entry.
    return parts.isEmpty() ? QString() : parts.join(QLatin1Char('\\')).toLower();
}

RegistryTree::Key* RegistryTree::find(const QString& path)
{
    const auto it = m_keys.find(normalPath(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

const RegistryTree::Key* RegistryTree::find(const QString& path) const
{
    const auto it = m_keys.find(normalPath(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

bool RegistryTree::hasKey(const QString& path) const
{
    const QStringList parts = partsOf(path);
    // A bare root always exists, even without an entry of its own.
    return parts.size() == 1 || (!parts.isEmpty() && find(path) != nullptr);
}

bool RegistryTree::createKey(const QString& path)
{
    const QStringList parts = partsOf(path);
    if (parts.isEmpty())
        return false;
    bool created = false;
    QString spelled = parts.first();
    // Missing ancestors are created too; an existing one keeps its first spelling, which later
    // parts extend: with "HKEY_CURRENT_USER\Lexaro" present, "HKEY_CURRENT_USER\LEXARO\Forms" adds
    // "HKEY_CURRENT_USER\Lexaro\Forms".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        spelled += QLatin1Char('\\') + parts[i];
        const QString normal = spelled.toLower();
        const auto it = m_keys.find(normal);
        if (it == m_keys.end()) {
            m_keys.emplace(normal, Key{spelled, {}, {}});
            // True only when the last part was new; an existing key or a bare root gives false.
            created = i == parts.size() - 1;
        } else {
            spelled = it->second.path;
        }
    }
    // A root holds values only when a file or a call puts some there; it then gets an entry of its own.
    if (parts.size() == 1 && !find(path)) {
        m_keys.emplace(normalPath(path), Key{parts.first(), {}, {}});
    }
    return created;
}

const RegValue* RegistryTree::value(const QString& path, const QString& name) const
{
    const Key* key = find(path);
    if (!key)
        return nullptr;
    const qsizetype place = placeOf(*key, name);
    return place < 0 ? nullptr : &key->values[static_cast<std::size_t>(place)].second;
}

void RegistryTree::setValue(const QString& path, const QString& name, const RegValue& value)
{
    createKey(path);
    Key* key = find(path);
    // Only an invalid path leaves no key; the value is then dropped without an error.
    if (!key)
        return;
    const qsizetype place = placeOf(*key, name);
    if (place >= 0) {
        // A replaced value keeps its place, so the file does not reorder the key's values.
        key->values[static_cast<std::size_t>(place)].second = value;
        return;
    }
    key->places.insert(name.toCaseFolded(), key->values.size());
    key->values.emplace_back(name, value);
}

bool RegistryTree::deleteValue(const QString& path, const QString& name)
{
    Key* key = find(path);
    if (!key)
        return false;
    const qsizetype place = placeOf(*key, name);
    if (place < 0)
        return false;
    key->values.erase(key->values.begin() + place);
    key->places.remove(name.toCaseFolded());
    // Erasing shifts every later value down one place, so their indexes are redone; deleting a
    // from a, b, c leaves b at 0 and c at 1.
    for (std::size_t i = static_cast<std::size_t>(place); i < key->values.size(); ++i)
        key->places[key->values[i].first.toCaseFolded()] = i;
    return true;
}

std::vector<const RegistryTree::Key*> RegistryTree::keys() const
{
    std::vector<const Key*> all;
    for (const auto& [normal, key] : m_keys)
        all.push_back(&key);
    return all;
}

bool operator==(const RegistryTree& a, const RegistryTree& b)
{
    if (a.m_keys.size() != b.m_keys.size())
        return false;
    // Normal path, spelling and values in their order must match entry by entry; places are not
    // compared, as they follow from values.
    for (auto ia = a.m_keys.begin(), ib = b.m_keys.begin(); ia != a.m_keys.end(); ++ia, ++ib)
        if (ia->first != ib->first || ia->second.path != ib->second.path || ia->second.values != ib->second.values)
            return false;
    return true;
}

} // namespace registry
