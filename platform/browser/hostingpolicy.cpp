// The registry rule of in-place hosting.
#include "browser/hostingpolicy.h"

#include "browser/inplaceserver.h"

#include "registry/registryaccess.h"
#include "registry/registryerror.h"
#include "registry/regvalue.h"

#include <QFileInfo>

namespace browser {

namespace {

const QString ClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT\\");

// The extension from the last "." of the file name, the dot included, lower case; empty without one.
QString extensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

// The value as stored, or none when the store cannot be read: a damaged store was reported when the
// program started, and the classes then take their defaults, so that documents still open.
std::optional<registry::RegValue> storedValue(const QString& path, const QString& name)
{
    try {
        return registry::access::value(path, name);
    } catch (const registry::RegistryError&) {
        return std::nullopt;
    }
}

} // namespace

QString DocumentClassOf(const QString& path)
{
    const QString ext = extensionOf(path);
    if (ext.isEmpty())
        return QString();
    const auto registered = storedValue(ClassesRoot + ext, QString());
    if (registered && registered->type == registry::REG_SZ && !registered->text.isEmpty())
        return registered->text;
    return DefaultClassOf(ext);
}

bool HostsInPlace(const QString& documentClass)
{
    if (documentClass.isEmpty() || !InPlaceServerOf(documentClass))
        return false;
    const auto flags = storedValue(ClassesRoot + documentClass, QStringLiteral("BrowserFlags"));
    return !flags || flags->number() == 0u;
}

} // namespace browser
