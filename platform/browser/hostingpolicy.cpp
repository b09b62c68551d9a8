// The registry rule of in-place hosting.
#include "browser/hostingpolicy.h"

#include "registry/registryaccess.h"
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

} // namespace

QString DocumentClassOf(const QString& path)
{
    const QString ext = extensionOf(path);
    if (ext.isEmpty())
        return QString();
    const auto registered = registry::access::value(ClassesRoot + ext, QString());
    if (registered && registered->type == registry::REG_SZ && !registered->text.isEmpty())
        return registered->text;
    if (ext == QLatin1String(".doc"))
        return QStringLiteral("Word.Document.8");
    if (ext == QLatin1String(".dot"))
        return QStringLiteral("Word.Template.8");
    return QString();
}

bool HostsInPlace(const QString& documentClass)
{
    const bool wordClass = documentClass.startsWith(QLatin1String("Word.Document."), Qt::CaseInsensitive)
        || documentClass.startsWith(QLatin1String("Word.Template."), Qt::CaseInsensitive);
    if (!wordClass)
        return false;
    const auto flags = registry::access::value(ClassesRoot + documentClass, QStringLiteral("BrowserFlags"));
    return !flags || flags->number() == 0u;
}

} // namespace browser
