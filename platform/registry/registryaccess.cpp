// The shared registry operations on the current store.
#include "registry/registryaccess.h"

#include "registry/registryerror.h"
#include "registry/registrystore.h"
#include "win/codepage.h"

namespace registry::access {

// Example: join("HKEY_CURRENT_USER\Lexaro", "\Forms\") gives "HKEY_CURRENT_USER\Lexaro\Forms"; two
// backslashes in a row inside subKey, or a base with an unknown root, give an empty path.
QString join(const QString& base, const QString& subKey)
{
    QString sub = subKey;
    while (sub.startsWith(QLatin1Char('\\')))
        sub.remove(0, 1);
    while (sub.endsWith(QLatin1Char('\\')))
        sub.chop(1);
    const QString path = sub.isEmpty() ? base : base + QLatin1Char('\\') + sub;
    // The path keeps the caller's spelling; normalPath only checks it.
    return RegistryTree::normalPath(path).isEmpty() ? QString() : path;
}

bool keyExists(const QString& path)
{
    return registryStore().snapshot()->hasKey(path);
}

bool createKey(const QString& path)
{
    if (!win::fitsWindows1250(path))
        throw RegistryError(QStringLiteral("A(z) „%1” kulcsnév nem írható Windows-1250 kódolással.").arg(path));
    // An existing key needs no write, so a store that can only be read still opens it.
    if (keyExists(path))
        return false;
    bool created = false;
    registryStore().update([&](RegistryTree& tree) {
        // Looked for again inside update, as the file may have changed since the snapshot;
        // returning false writes nothing.
        if (tree.hasKey(path))
            return false;
        created = tree.createKey(path);
        return true;
    });
    return created;
}

std::optional<RegValue> value(const QString& path, const QString& name)
{
    const std::shared_ptr<const RegistryTree> tree = registryStore().snapshot();
    const RegValue* found = tree->value(path, name);
    return found ? std::optional<RegValue>(*found) : std::nullopt;
}

bool storable(const QString& path, const QString& name, const RegValue& value)
{
    return win::fitsWindows1250(path) && win::fitsWindows1250(name)
        && (value.type != REG_SZ || win::fitsWindows1250(value.text));
}

void setValue(const QString& path, const QString& name, const RegValue& value)
{
    // Checked first, so a value that the file cannot encode throws before any write.
    if (!storable(path, name, value))
        throw RegistryError(QStringLiteral("A(z) „%1” érték nem írható Windows-1250 kódolással.")
                                .arg(name.isEmpty() ? path : name));
    // A value that is already stored needs no write (nor write access).
    if (access::value(path, name) == value)
        return;
    registryStore().update([&](RegistryTree& tree) {
        const RegValue* old = tree.value(path, name);
        // The same recheck under the lock: an equal value already there writes nothing.
        if (old && *old == value)
            return false;
        tree.setValue(path, name, value);
        return true;
    });
}

bool deleteValue(const QString& path, const QString& name)
{
    if (!access::value(path, name))
        return false;
    bool removed = false;
    registryStore().update([&](RegistryTree& tree) {
        // When the value is gone by the time of the update, false leaves the file untouched and
        // false is returned.
        removed = tree.deleteValue(path, name);
        return removed;
    });
    return removed;
}

} // namespace registry::access
